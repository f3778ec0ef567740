// The precompiled standard headers are compiled with this file.
