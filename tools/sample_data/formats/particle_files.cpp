/*
 * Builds particle effects as nested closures and writes them as IFF: forms and chunks with
 * big-endian sizes around little-endian numbers. The Pf functions write nothing themselves; they
 * return items that hold copies of their arguments and write when called with a writer. An item
 * calls the items inside it, so one call at the top writes the whole tree, depth first. They all
 * share one writer, whose stack of open sizes requires each Begin to be closed by its End,
 * innermost first. Parts are told apart by tag, version and position, so the order of the calls is
 * the format.
 */
#include "sample_data/formats/particle_files.h"

#include <bit>

namespace {

// Overwrites four bytes that must already be there, highest first: 0x12 at 0 gives 00 00 00 12.
void Write32Big(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void TagOf(IffWriter& out, const std::string& text)
{
    out.Tag(text);
}

void Point(IffWriter& out, PfPoint point)
{
    out.Float(point.x);
    out.Float(point.y);
    out.Float(point.z);
}

/// A class FORM holding a version FORM.
template <class Body>
ParticleItem Versioned(const std::string& type, const std::string& version, Body body)
{
    // Everything is captured by value, so an item can outlive the arguments it was made from and
    // can be written more than once.
    return [type, version, body](IffWriter& out) {
        out.BeginForm(type);
        out.BeginForm(version);
        body(out);
        out.EndForm();
        out.EndForm();
    };
}

template <class Fields>
void Info(IffWriter& out, Fields fields)
{
    // `fields` takes no writer: it must have captured the same `out`, or its bytes would land
    // outside this chunk.
    out.BeginChunk("INFO");
    fields();
    out.EndChunk();
}

// No count is written here. Where the number of items varies, the caller puts it into an INFO
// chunk beforehand. The form's name differs only for the multi items, which use FDIS.
void Children(IffWriter& out, const std::vector<ParticleItem>& items, std::string_view form = "CHLD")
{
    out.BeginForm(form);
    for (const ParticleItem& item : items)
        item(out);
    out.EndForm();
}

// The part shared by emitters, movers, writers and terminators; it comes first in each of them.
// Version 0001 is version 0000 with three more floats at the end.
void Base(IffWriter& out, const PfBase& base)
{
    out.BeginForm("PSFT");
    out.BeginForm(base.timed ? "0001" : "0000");
    Info(out, [&] {
        // Both names take exactly four bytes: longer text is cut and shorter text is filled with
        // spaces.
        TagOf(out, base.id);
        TagOf(out, base.frame);
        out.Float(base.scale);
        out.Int32(static_cast<std::int32_t>(base.children.size()));
        if (base.timed) {
            out.Float(base.preroll);
            out.Float(base.updateInterval);
            out.Float(base.maxTimeStep);
        }
    });
    // The count above is written even when it is 0, but the form of children is then left out
    // altogether.
    if (!base.children.empty())
        Children(out, base.children);
    out.EndForm();
    out.EndForm();
}

template <class Fields>
ParticleItem Mover(const std::string& tag, const std::string& version, const PfBase& base, Fields fields)
{
    // `base` is captured by value with its children, so the mover keeps its own copy of that whole
    // branch.
    return Versioned(tag, version, [base, fields](IffWriter& out) {
        Base(out, base);
        Info(out, [&] { fields(out); });
    });
}

} // namespace

void IffWriter::Size32(std::size_t at, std::size_t size)
{
    Write32Big(bytes_, at, static_cast<std::uint32_t>(size));
}

// The size is not known yet, so a zero holds its place and its position goes on the stack. The
// type comes after the size and is counted in it.
void IffWriter::BeginForm(std::string_view type)
{
    Tag("FORM");
    open_.push_back(bytes_.size());
    Int32(0);
    Tag(type);
}

void IffWriter::EndForm()
{
    const std::size_t at = open_.back();
    open_.pop_back();
    // The size leaves out itself and the tag before it. An empty form at offset 0 has its size at
    // 4 and ends at 12, which gives 12 - 4 - 4 = 4, the length of its type. No padding is needed
    // as long as the form holds only chunks and forms, which have even lengths.
    Size32(at, bytes_.size() - at - 4);
}

// Unlike a form, a chunk has no type after its size; its contents start at once. Forms and chunks
// share one stack.
void IffWriter::BeginChunk(std::string_view id)
{
    Tag(id);
    open_.push_back(bytes_.size());
    Int32(0);
}

void IffWriter::EndChunk()
{
    const std::size_t at = open_.back();
    open_.pop_back();
    const std::size_t size = bytes_.size() - at - 4;
    Size32(at, size);
    // The padding comes after the size is set, so the chunk does not count it but the forms around
    // it do. The name "ab" with its closing zero has size 3 and takes 4 bytes.
    if (size % 2 != 0)
        bytes_.push_back(0);
}

void IffWriter::Tag(std::string_view tag)
{
    // Always writes four bytes: "AB" gets two spaces, and of "ABCDE" the last letter is dropped.
    // An empty tag becomes four spaces.
    for (std::size_t i = 0; i < 4; ++i)
        bytes_.push_back(i < tag.size() ? static_cast<std::uint8_t>(tag[i]) : std::uint8_t{0x20});
}

// Highest byte first, so that 0x464F524D reads as "FORM" in the file. Int32 would write it
// backwards.
void IffWriter::TagValue(std::uint32_t tag)
{
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(tag >> (24 - 8 * i)));
}

// Lowest byte first, the opposite of the sizes: 1 becomes 01 00 00 00. The zeros that hold a
// size's place look the same either way.
void IffWriter::Int32(std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

void IffWriter::Uint8(std::uint8_t value)
{
    bytes_.push_back(value);
}

void IffWriter::Float(float value)
{
    // Keeps the exact bits and takes its byte order from Int32: 1.0 is 0x3F800000 and becomes 00
    // 00 80 3F.
    Int32(std::bit_cast<std::int32_t>(value));
}

// The closing zero belongs to the contents, so it counts towards the chunk's size.
void IffWriter::Text(const std::string& text)
{
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
}

// Adds neither a length nor padding, so outside a chunk an odd number of bytes would shift all
// that follows to odd offsets.
void IffWriter::Raw(ByteSpan bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

ParticleItem PfName(const std::string& file)
{
    return [file](IffWriter& out) {
        out.BeginChunk("NAME");
        out.Text(file);
        out.EndChunk();
    };
}

// The tag is the caller's, but the layout is that of the other items, so a reader can step over it
// by its sizes.
ParticleItem PfUnknown(const std::string& tag)
{
    return Versioned(tag, "0000", [](IffWriter& out) { Info(out, [&] { out.Int32(7); }); });
}

ParticleItem PfConstant(float value)
{
    return Versioned("POFD", "0000", [value](IffWriter& out) { Info(out, [&] { out.Float(value); }); });
}

ParticleItem PfGaussian(float mean, float deviation)
{
    return Versioned("GAFD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            out.Float(mean);
            out.Float(deviation);
        });
    });
}

// Stores the minimum and the width of the range, not the maximum: 2 to 5 is written as 2 and 3.
ParticleItem PfUniform(float minimum, float maximum)
{
    return Versioned("LIFD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            out.Float(minimum);
            out.Float(maximum - minimum);
        });
    });
}

// The count goes into INFO and the target is the only child, so the children need no count of
// their own.
ParticleItem PfBlendCount(std::int32_t count, const ParticleItem& target)
{
    return Versioned("BCFD", "0000", [=](IffWriter& out) {
        Info(out, [&] { out.Int32(count); });
        Children(out, {target});
    });
}

// There is no INFO chunk. The two children are told apart by order alone: the target first, then
// the period.
ParticleItem PfBlendTime(const ParticleItem& target, const ParticleItem& period)
{
    return Versioned("BTFD", "0000", [=](IffWriter& out) { Children(out, {target, period}); });
}

ParticleItem PfHoldCount(std::int32_t count, const ParticleItem& value)
{
    return Versioned("HCFD", "0000", [=](IffWriter& out) {
        Info(out, [&] { out.Int32(count); });
        Children(out, {value});
    });
}

// Laid out like PfBlendTime, with the held value first and its period second.
ParticleItem PfHoldTime(const ParticleItem& value, const ParticleItem& period)
{
    return Versioned("HTFD", "0000", [=](IffWriter& out) { Children(out, {value, period}); });
}

// The count is written even for an empty list, but the FDIS form is then left out.
ParticleItem PfMultiCount(const std::vector<ParticleItem>& children)
{
    return Versioned("MCFD", "0000", [=](IffWriter& out) {
        Info(out, [&] { out.Int32(static_cast<std::int32_t>(children.size())); });
        if (!children.empty())
            Children(out, children, "FDIS");
    });
}

// Only the number of children is stored, so `durations` must have one entry for each child, in the
// same order. Without children neither the TIME chunk nor the FDIS form is written, and the
// durations are ignored.
ParticleItem PfMultiTime(const std::vector<float>& durations, const std::vector<ParticleItem>& children)
{
    return Versioned("MTFD", "0000", [=](IffWriter& out) {
        Info(out, [&] { out.Int32(static_cast<std::int32_t>(children.size())); });
        if (children.empty())
            return;
        out.BeginChunk("TIME");
        for (float duration : durations)
            out.Float(duration);
        out.EndChunk();
        Children(out, children, "FDIS");
    });
}

// Both versions hold the same fields. Whether the end is included is told by the version alone,
// not by a value.
ParticleItem PfRampCount(float start, float end, std::int32_t count, bool inclusive)
{
    const auto body = [=](IffWriter& out) {
        Info(out, [&] {
            out.Float(start);
            out.Float(end);
            out.Int32(count);
        });
    };
    return inclusive ? Versioned("RCFD", "0001", body) : Versioned("RCFD", "0000", body);
}

// Start and end are plain numbers in INFO, while the period is an item and so goes among the
// children.
ParticleItem PfRampTime(float start, float end, const ParticleItem& period)
{
    return Versioned("RTFD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            out.Float(start);
            out.Float(end);
        });
        Children(out, {period});
    });
}

ParticleItem PfSine(float frequency, float offset, float amplitude)
{
    return Versioned("SIFD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            out.Float(frequency);
            out.Float(offset);
            out.Float(amplitude);
        });
    });
}

ParticleItem PfPointAt(PfPoint point)
{
    return Versioned("PPPD", "0000", [=](IffWriter& out) { Info(out, [&] { Point(out, point); }); });
}

ParticleItem PfLine(PfPoint direction, const ParticleItem& coefficient)
{
    return Versioned("LIPD", "0000", [=](IffWriter& out) {
        Info(out, [&] { Point(out, direction); });
        Children(out, {coefficient});
    });
}

// The children stand in the order of the points: the first belongs to `a`, the second to `b`.
// PfTrilinear goes on in the same way with a third pair.
ParticleItem PfBilinear(PfPoint a, PfPoint b, const ParticleItem& ofA, const ParticleItem& ofB)
{
    return Versioned("BIPD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            Point(out, a);
            Point(out, b);
        });
        Children(out, {ofA, ofB});
    });
}

ParticleItem PfTrilinear(PfPoint a, PfPoint b, PfPoint c, const ParticleItem& ofA, const ParticleItem& ofB,
                         const ParticleItem& ofC)
{
    return Versioned("TRPD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            Point(out, a);
            Point(out, b);
            Point(out, c);
        });
        Children(out, {ofA, ofB, ofC});
    });
}

// The radius item is written as it is given; nothing here squares it.
ParticleItem PfCircle(PfPoint u, PfPoint v, const ParticleItem& angle, const ParticleItem& squaredRadius)
{
    return Versioned("CIPD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            Point(out, u);
            Point(out, v);
        });
        Children(out, {angle, squaredRadius});
    });
}

// The vectors are written in the order of the parameters, u, w, v, and the height stands between
// the angle and the radius.
ParticleItem PfCylinder(PfPoint u, PfPoint w, PfPoint v, const ParticleItem& angle, const ParticleItem& height,
                        const ParticleItem& squaredRadius)
{
    return Versioned("CYPD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            Point(out, u);
            Point(out, w);
            Point(out, v);
        });
        Children(out, {angle, height, squaredRadius});
    });
}

// Has the same shape as PfCylinder, three vectors and three children, so only the tag tells a
// reader how to take them.
ParticleItem PfSphere(PfPoint u, PfPoint w, PfPoint v, const ParticleItem& azimuth, const ParticleItem& polar,
                      const ParticleItem& squaredRadius)
{
    return Versioned("SPPD", "0000", [=](IffWriter& out) {
        Info(out, [&] {
            Point(out, u);
            Point(out, w);
            Point(out, v);
        });
        Children(out, {azimuth, polar, squaredRadius});
    });
}

// With children in its base this emitter holds two CHLD forms: the base's own inside PSFT, and
// this one after it with exactly three items.
ParticleItem PfRateEmitter(const PfBase& base, const ParticleItem& rate, const ParticleItem& position,
                           const ParticleItem& velocity)
{
    return Versioned("ERAT", "0000", [=](IffWriter& out) {
        Base(out, base);
        Children(out, {rate, position, velocity});
    });
}

// As PfRateEmitter but without a rate, so the position is the first child here and the second one
// there.
ParticleItem PfRestoreEmitter(const PfBase& base, const ParticleItem& position, const ParticleItem& velocity)
{
    return Versioned("ERES", "0000", [=](IffWriter& out) {
        Base(out, base);
        Children(out, {position, velocity});
    });
}

// Has nothing beyond the base, so neither INFO nor children follow PSFT.
ParticleItem PfOneShotEmitter(const PfBase& base)
{
    return Versioned("EONE", "0000", [=](IffWriter& out) { Base(out, base); });
}

ParticleItem PfTimedEmitter(const PfBase& base, const ParticleItem& duration)
{
    return Versioned("ETIM", "0000", [=](IffWriter& out) {
        Base(out, base);
        Children(out, {duration});
    });
}

ParticleItem PfCubeVolume(const PfBase& base, PfPoint minimum, PfPoint maximum)
{
    return Mover("MCUB", "0000", base, [=](IffWriter& out) {
        Point(out, minimum);
        Point(out, maximum);
    });
}

// Written just like PfDrag, a base and one float; only the tags MDFL and MDRG differ.
ParticleItem PfDragField(const PfBase& base, float drag)
{
    return Mover("MDFL", "0000", base, [=](IffWriter& out) { out.Float(drag); });
}

ParticleItem PfDrag(const PfBase& base, float drag)
{
    return Mover("MDRG", "0000", base, [=](IffWriter& out) { out.Float(drag); });
}

// Version 0001 has the damping after the acceleration, 16 bytes in all. PfNewtonianUndamped writes
// version 0000, which stops after 12.
ParticleItem PfNewtonian(const PfBase& base, PfPoint acceleration, float damping)
{
    return Mover("MNWT", "0001", base, [=](IffWriter& out) {
        Point(out, acceleration);
        out.Float(damping);
    });
}

ParticleItem PfNewtonianUndamped(const PfBase& base, PfPoint acceleration)
{
    return Mover("MNWT", "0000", base, [=](IffWriter& out) { Point(out, acceleration); });
}

ParticleItem PfSphereVolume(const PfBase& base, PfPoint radii)
{
    return Mover("MSPH", "0000", base, [=](IffWriter& out) { Point(out, radii); });
}

ParticleItem PfAttract(const PfBase& base, float strength, float exponent, float radius)
{
    return Mover("MATR", "0000", base, [=](IffWriter& out) {
        out.Float(strength);
        out.Float(exponent);
        out.Float(radius);
    });
}

// The normal stands between the two numbers: 20 bytes, with the offset in the last four.
ParticleItem PfBounce(const PfBase& base, float restitution, PfPoint normal, float offset)
{
    return Mover("MBOU", "0000", base, [=](IffWriter& out) {
        out.Float(restitution);
        Point(out, normal);
        out.Float(offset);
    });
}

ParticleItem PfSphereBounce(const PfBase& base, float restitution, float radius)
{
    return Mover("MSBO", "0000", base, [=](IffWriter& out) {
        out.Float(restitution);
        out.Float(radius);
    });
}

ParticleItem PfVortex(const PfBase& base, float blend, float strength, float exponent, PfPoint u, PfPoint v)
{
    return Mover("MVOR", "0000", base, [=](IffWriter& out) {
        out.Float(blend);
        out.Float(strength);
        out.Float(exponent);
        Point(out, u);
        Point(out, v);
    });
}

// Terminators with plain numbers are laid out as movers are: the base, then one INFO chunk.
ParticleItem PfDistance(const PfBase& base, float distance)
{
    return Versioned("TDST", "0000", [=](IffWriter& out) {
        Base(out, base);
        Info(out, [&] { out.Float(distance); });
    });
}

ParticleItem PfPlane(const PfBase& base, PfPoint normal, float offset)
{
    return Versioned("TPLN", "0000", [=](IffWriter& out) {
        Base(out, base);
        Info(out, [&] {
            Point(out, normal);
            out.Float(offset);
        });
    });
}

// The lifetime is an item, not a number, so it goes among the children and there is no INFO chunk
// besides the base's. PfSystemLifetime differs only in its tag.
ParticleItem PfLifetime(const PfBase& base, const ParticleItem& lifetime)
{
    return Versioned("TTIM", "0000", [=](IffWriter& out) {
        Base(out, base);
        Children(out, {lifetime});
    });
}

ParticleItem PfSystemLifetime(const PfBase& base, const ParticleItem& lifetime)
{
    return Versioned("TSYS", "0000", [=](IffWriter& out) {
        Base(out, base);
        Children(out, {lifetime});
    });
}

ParticleItem PfWriter(const PfBase& base, const PfLook& look)
{
    return [base, look](IffWriter& out) {
        static constexpr std::string_view kVersions[4] = {"0000", "0001", "0002", "0003"};
        out.BeginForm("D3DL");
        // The mask keeps the index inside the table of four. The tests below compare the full
        // number, so `version` should be 0 to 3.
        out.BeginForm(kVersions[look.version & 3]);
        Base(out, base);
        Info(out, [&] {
            out.Int32(static_cast<std::int32_t>(look.textures.size()));
            // Versions 1 and 2 share these four floats, and version 2 adds two bytes. Version 0
            // has only the texture count.
            if (look.version == 1 || look.version == 2) {
                out.Float(look.a);
                out.Float(look.targetSize);
                out.Float(look.c);
                out.Float(look.alphaTarget);
            }
            if (look.version == 2) {
                out.Uint8(look.blendMode);
                out.Uint8(look.contextFlag ? 1 : 0);
            }
            // Version 3 has its own order, with single bytes between the floats, so fields are not
            // aligned. They take 23 bytes with the count, and EndChunk adds one of padding.
            if (look.version == 3) {
                out.Uint8(look.blendMode);
                out.Uint8(look.contextFlag ? 1 : 0);
                out.Uint8(look.normalMode);
                out.Float(look.fadePeriod);
                out.Int32(static_cast<std::int32_t>(look.targetColor));
                out.Float(look.targetSize);
                out.Uint8(look.fadeMode);
                out.Uint8(look.fadeAlpha ? 1 : 0);
                out.Uint8(look.fadeColor ? 1 : 0);
                out.Uint8(look.sizeMode);
            }
        });
        // These five are written in every version and always in this order.
        Children(out, {look.hue, look.saturation, look.value, look.size, look.alpha});
        out.BeginForm("TXNM");
        // The state's name comes before the textures and is not part of the texture count, so a
        // reader of version 3 must expect one more NAME chunk.
        if (look.version == 3)
            PfName(look.stateName)(out);
        for (const std::string& texture : look.textures)
            PfName(texture)(out);
        out.EndForm();
        out.EndForm();
        out.EndForm();
    };
}

// The four parts are known by their place among the children, so none can be left out or moved.
// `information` is written only with `withInfo`, which also chooses the version.
ParticleItem PfSystem(const ParticleItem& emitter, const ParticleItem& mover, const ParticleItem& writer,
                      const ParticleItem& terminator, bool withInfo, float information)
{
    return [=](IffWriter& out) {
        out.BeginForm("PSYS");
        out.BeginForm(withInfo ? "0001" : "0000");
        if (withInfo)
            Info(out, [&] { out.Float(information); });
        Children(out, {emitter, mover, writer, terminator});
        out.EndForm();
        out.EndForm();
    };
}

// The entry's tag is the form's type, and the resource writes itself inside. Unlike the other
// forms these have no version, and no count is stored.
ParticleItem PfMulti(const std::vector<PfEntry>& entries)
{
    return [entries](IffWriter& out) {
        out.BeginForm("MULT");
        for (const PfEntry& entry : entries) {
            out.BeginForm(entry.tag);
            entry.resource(out);
            out.EndForm();
        }
        out.EndForm();
    };
}

Bytes EncodeParticleFile(const ParticleItem& top)
{
    IffWriter out;
    // Building an item only nests closures; the bytes come into being here, in a single pass over
    // the tree.
    top(out);
    return out.Finish();
}
