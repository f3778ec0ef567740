// A framebuffer of the device's own: a colour and a depth buffer, drawn into instead of a window's.
#pragma once

#include <epoxy/gl.h>

#include "base/geometry.h"

class Framebuffer {
public:
    explicit Framebuffer(Size size, GLenum colour = GL_RGBA8)
    {
        glGenFramebuffers(1, &name_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, colour, size.width, size.height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
    }

    ~Framebuffer()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(2, buffers_);
    }

    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Of the framebuffer that is bound, which the constructor leaves bound.
    bool IsComplete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }
    GLuint GetName() const { return name_; }

private:
    GLuint name_ = 0;
    GLuint buffers_[2] = {};
};
