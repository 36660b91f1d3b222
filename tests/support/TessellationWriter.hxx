#pragma once

#include "support/ByteWriter.hxx"

#include <optional>

namespace tovan::test {

//! The record tags of a tessellation stream.
enum class RecordTag : std::uint8_t
{
    Face = 0x01,
    Edge3D = 0x02,
    Line3D = 0x03,
    Marker3D = 0x05,
    MeshGP = 0x50,
    Line3DGP = 0x52,
    Marker3DGP = 0x54,
    Fixed3DArrowGP = 0x55,
    FixedPlaneGP = 0x56,
    Bag = 0x62,
    Custom3DRep = 0x64,
    Cylinder3DRep = 0x65,
    DynamicTessellation = 0x67,
    Line3DRep = 0x68,
    Point3DRep = 0x73,
    Fixed3D2ArrowGP = 0x77,
    MonoWireRep = 0x78,
    TwoDTo3DRep = 0x89,
    Semantic3DBag = 0x93,
    PolygonalRep = 0x95,
    Filter3DBag = 0x9A,
    Axis3DSystemRep = 0xA1,
    BagWithToleranceScale = 0xA3,
    Vis3DFixedSizeNodeGroup = 0xB9
};

using Point3 = std::array<float, 3>;

//! A colour that counts: the top byte of the flags marks it valid.
constexpr std::uint32_t ValidColorFlags = 0xFF040400;

//! The flags of a set whose colour word is a mere filler.
constexpr std::uint32_t FillerColorFlags = 0xFD040400;

struct GraphicAttributes
{
    std::uint32_t myFlags = FillerColorFlags;
    std::uint32_t myColor = 0x000000FF; //!< Red in the top byte, alpha in the lowest.
};

//! A block of a representation header, of which only the size matters.
struct SharedBlock
{
    std::optional<std::uint32_t> myIndex = std::nullopt; //!< None: the block is not shared.
    bool myIsNew = true; //!< Whether the block follows its index, which then is the list's length.
    std::optional<std::uint32_t> myInnerIndex = std::nullopt;
    bool myInnerIsNew = true;
};

struct RepresentationHeader
{
    std::uint32_t myIdentifier = 0;
    GraphicAttributes myAttributes = {};
    std::optional<SharedBlock> myBlock = std::nullopt;
};

struct VertexBuffer
{
    std::vector<Point3> myPositions;
    bool myIsCompressed = false;                  //!< Leaves out the coordinates that repeat those of the point before.
    std::vector<std::uint8_t> myNormalCodes = {}; //!< One for each normal.
    std::vector<std::int16_t> myNormalComponents = {};
    std::uint8_t myExtraWidth = 0; //!< Of an array that is skipped, like the two below.
    bool myHasTexture = false;
    bool myHasTrailingArray = false;
};

struct FaceRecord
{
    std::vector<std::uint32_t> myTriangles = {}; //!< Three corners each.
    std::vector<std::vector<std::uint32_t>> myStrips = {};
    std::vector<std::vector<std::uint32_t>> myFans = {};
    std::optional<Point3> myNormal = std::nullopt;
};

struct ColoredFace
{
    FaceRecord myFace;
    GraphicAttributes myAttributes = {};
};

//! A polygonal representation with one extended primitive set of faces, and no levels of detail.
struct MeshRecord
{
    RepresentationHeader myHeader = {};
    std::optional<VertexBuffer> myVertices = VertexBuffer{};
    std::vector<ColoredFace> myFaces = {};
};

//! Writes the record stream of a tessellation: each function writes what its name says, nothing framing it.
//! Records that have children are written as their heads, after which the caller writes the children.
class TessellationWriter
{
public:
    static constexpr std::uint32_t CurrentLevel = 1102000;

    explicit TessellationWriter(std::endian order = std::endian::little, std::uint32_t level = CurrentLevel);

    // Encodings
    TessellationWriter& U8(std::uint64_t value);
    TessellationWriter& U16(std::uint64_t value);
    TessellationWriter& U32(std::uint64_t value);
    TessellationWriter& F32(float value);
    TessellationWriter& Point(const Point3& point);
    TessellationWriter& Zeros(std::size_t count);
    TessellationWriter& Raw(std::span<const std::uint8_t> bytes);
    TessellationWriter& Tag(RecordTag tag) { return U8(static_cast<std::uint8_t>(tag)); }

    //! One byte below 255, five bytes from there or when \a isLong.
    TessellationWriter& Compact(std::uint32_t value, bool isLong = false);

    //! Most significant byte first, in either byte order; a compact integer for width 4.
    TessellationWriter& Narrow(std::uint32_t value, std::size_t width);

    //! As wide as the indices into the vertex buffer of the mesh being written.
    TessellationWriter& Index(std::uint32_t value) { return Narrow(value, myIndexWidth); }

    TessellationWriter& Attributes(const GraphicAttributes& attributes);

    // Parts of records
    TessellationWriter& Header(const RepresentationHeader& header = {});
    TessellationWriter& GPHeader(std::uint16_t blockSize = 0);

    //! Children of bags: a record written next, or one of the shared list, or a new one of it.
    TessellationWriter& Inline() { return U8(0); }
    TessellationWriter& Shared(std::uint32_t index) { return U8(1).Compact(index); }

    // Representations
    TessellationWriter& Bag(std::size_t childCount, const std::optional<std::array<float, 16>>& matrix = {},
                            const RepresentationHeader& header = {});

    //! The same bag without its tag, as the derived kinds of bag hold it. Their tails follow the children.
    TessellationWriter& BagBody(std::size_t childCount, const std::optional<std::array<float, 16>>& matrix = {},
                                const RepresentationHeader& header = {});

    //! Its children follow, each a tagged record and its attributes.
    TessellationWriter& Custom(std::size_t childCount, const RepresentationHeader& header = {});

    //! Cylinders of \a circle around the origin, along \a axis; \a valueCount decides how many.
    TessellationWriter& Cylinder(const std::vector<Point3>& circle, const Point3& axis, std::uint32_t valueCount = 0,
                                 const RepresentationHeader& header = {});

    TessellationWriter& Line3DGPBody(const std::vector<Point3>& points);
    TessellationWriter& Marker3DGPBody(const Point3& point);
    TessellationWriter& CylinderGP3DBody(const std::vector<Point3>& circle, const Point3& axis);

    // Meshes
    TessellationWriter& Mesh(const MeshRecord& mesh);

    //! Tag, header and vertex buffer; the indices of the faces that follow are as wide as the buffer decides.
    TessellationWriter& MeshHead(const RepresentationHeader& header, const std::optional<VertexBuffer>& vertices);

    //! A buffer of \a count points at the origin, compressed, as MeshHead() writes it.
    TessellationWriter& MeshHeadAtOrigin(std::uint32_t count);

    TessellationWriter& LevelCount(std::uint8_t count) { return Zeros(4).U8(count); }
    TessellationWriter& Level(const FaceRecord& face, float value, std::optional<std::uint32_t> ownVertexCount = {},
                              const GraphicAttributes& attributes = {});

    //! The count of primitive sets, then each set's kind byte and body.
    TessellationWriter& SetCount(std::uint8_t count) { return U8(count); }
    TessellationWriter& ExtendedSet(const std::vector<ColoredFace>& faces);

    //! Its children follow, each a tagged record; then call SimpleSetTail().
    TessellationWriter& SimpleSetHead(std::size_t childCount);
    TessellationWriter& SimpleSetTail(const GraphicAttributes& attributes = {}) { return Attributes(attributes); }

    TessellationWriter& MeshTail();

    //! Triangles with vertices of their own, and indices that are all compact integers.
    TessellationWriter& MeshGP(const FaceRecord& face, const VertexBuffer& vertices);

    TessellationWriter& Face(const FaceRecord& face);
    TessellationWriter& FaceBody(const FaceRecord& face);

    const Bytes& Data() const { return myBytes.Data(); }

private:
    TessellationWriter& VertexBufferBody(const VertexBuffer& vertices);
    TessellationWriter& SharedBlockBody(const SharedBlock& block);
    TessellationWriter& VersionedCount(std::uint32_t value);

    ByteWriter myBytes;
    std::uint32_t myLevel;
    std::size_t myIndexWidth = 0;
};

//! A .cgr file, which is also what a part holds as its tessellation.
Bytes TessellationDocument(const Bytes& records, std::uint32_t level = TessellationWriter::CurrentLevel,
                           std::endian order = std::endian::little);

} // namespace tovan::test
