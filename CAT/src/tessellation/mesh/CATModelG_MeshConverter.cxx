#include "tessellation/mesh/CATModelG_MeshConverter.hxx"

#include "tessellation/mesh/CATModelG_FaceSets.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <cmath>
#include <span>
#include <unordered_set>

namespace tovan::internal {
namespace {

//! A generous estimate of what one more face set takes, apart from its points, its triangles and its name.
constexpr std::size_t FaceSetOverhead = 512;

//! The least volume that the axes of a placement must span, once they are made unit vectors.
constexpr double MinAxesVolume = 1e-9;

std::size_t SizeInBytes(const X3DGeometry3D_IndexedFaceSet& faceSet)
{
    return FaceSetOverhead + std::span(faceSet.myCoordinates).size_bytes() +
           std::span(faceSet.myTriangles).size_bytes();
}

//! None when the matrix is singular or not finite.
std::optional<gp_Trsf> ToPlacement(const CATCGRSchema_Matrix& matrix)
{
    const auto column = [&](std::size_t index) { return gp_XYZ(matrix[0][index], matrix[1][index], matrix[2][index]); };
    const gp_XYZ x = column(0), y = column(1), z = column(2), origin = column(3);
    const float scale = matrix[3][3];
    const bool isRegular = std::abs(x.DotCross(y, z)) > MinAxesVolume * x.Modulus() * y.Modulus() * z.Modulus();
    if (!isRegular || !std::isfinite(origin.Modulus()) || !std::isnormal(scale))
        return std::nullopt;

    gp_Trsf placement;
    placement.SetValues(x.X(), y.X(), z.X(), origin.X(), x.Y(), y.Y(), z.Y(), origin.Y(), x.Z(), y.Z(), z.Z(),
                        origin.Z());
    if (scale != 1.0f) // It replaces the scale of the axes, but not their mirror, which a negative scale holds.
        placement.SetScaleFactor(placement.ScaleFactor() < 0.0 ? -scale : scale);
    return placement;
}

//! Counts the records that give meshes, each as often as it is placed.
class PolygonalRepNumberCounter : public CATBase_CGRVoidEntityVisitor
{
public:
    using CATBase_CGRVoidEntityVisitor::Visit;

    bool Visit(const CATCGRSchema_PolygonalRep&) override { return Count(); }
    bool Visit(const CATCGRSchema_Cylinder3DRep&) override { return Count(); }

    std::size_t myCount = 0;

private:
    bool Count()
    {
        ++myCount;
        return false;
    }
};

//! Only plain bags place their children: the matrices of the derived kinds of bag are not applied.
class CATModelG_MeshConverter : public CATBase_CGRVoidEntityVisitor
{
public:
    CATModelG_MeshConverter(const CATModelG_MeshContext& context, ModelData_PolyRepresentation& target,
                            const Base_ProgressStatus& progress)
        : myContext(context), myTarget(target), myProgress(progress)
    {}

    using CATBase_CGRVoidEntityVisitor::Leave;
    using CATBase_CGRVoidEntityVisitor::Visit;

    bool Visit(const CATCGRSchema_BagRep& bag) override
    {
        myPlacements.push_back(myPlacements.back());
        if (!bag.myTransformation)
            return true;
        const std::optional<gp_Trsf> placement = ToPlacement(*bag.myTransformation);
        if (placement)
            myPlacements.back().Multiply(*placement);
        else if (myUnusableBags.insert(&bag).second)
            Base_LogError("Left out a group of meshes whose matrix is no placement");
        return placement.has_value();
    }

    void Leave(const CATCGRSchema_BagRep&) override { myPlacements.pop_back(); }

    bool Visit(const CATCGRSchema_PolygonalRep& rep) override { return Convert(rep); }
    bool Visit(const CATCGRSchema_Cylinder3DRep& rep) override { return Convert(rep); }

    //! Adds the shapes that have no name.
    void Finish()
    {
        if (myCopiedBytes > myContext.myCopyBudget)
            Base_LogError("Left out meshes that are repeated too often");
        for (auto& [color, faceSets] : myPending)
            myTarget.Add({X3DExp_IndexedFaceSetMerger::Merge(std::move(faceSets)), AppearanceOf(color), {}});
    }

private:
    //! Triangulates a record when it is first met, and places a copy every time. Nothing below it is to be visited.
    template <typename Record>
    bool Convert(const Record& record)
    {
        const auto [entry, isNew] = myConverted.try_emplace(&record);
        if (isNew) {
            const auto coloring =
                myContext.myInheritsAppearance ? CATModelG_Coloring::Inherited : CATModelG_Coloring::AsStored;
            entry->second = CATModelG_MakeFaceSets(record, coloring);
        }
        if (entry->second.empty())
            return false;

        const Base_ProgressScope step(myProgress, 1.0f);
        const std::string_view name = NameOf(record.myHeader);
        for (const auto& [color, faceSet] : entry->second) {
            if (!isNew && !MayCopy(name.size() * sizeof(char16_t) + SizeInBytes(faceSet)))
                break;
            Add(CATModelG_TransformFaceSet(faceSet, myPlacements.back()), color, name);
        }
        return false;
    }

    bool MayCopy(std::size_t size)
    {
        myCopiedBytes += size;
        return myCopiedBytes <= myContext.myCopyBudget;
    }

    void Add(X3DGeometry3D_IndexedFaceSet faceSet, const CATModelG_MeshColor& color, std::string_view name)
    {
        if (name.empty())
            myPending[color].push_back(std::move(faceSet));
        else
            myTarget.Add({std::move(faceSet), AppearanceOf(color), name});
    }

    std::string_view NameOf(const CATCGRSchema_BagRepBase& header) const
    {
        const auto name = myContext.myBodyNames.find(header.myIdentifier);
        return name != myContext.myBodyNames.end() ? name->second : std::string_view();
    }

    ModelData_AppearanceHandle AppearanceOf(const CATModelG_MeshColor& color) const
    {
        if (!color)
            return nullptr;
        return myContext.myAppearances.Insert({CATModelG_ToColor(*color)});
    }

    const CATModelG_MeshContext& myContext;
    ModelData_PolyRepresentation& myTarget;
    const Base_ProgressStatus& myProgress;
    std::vector<gp_Trsf> myPlacements{gp_Trsf()};
    std::unordered_map<const CATCGRSchema_Entity*, CATModelG_FaceSets> myConverted;
    std::map<CATModelG_MeshColor, std::vector<X3DGeometry3D_IndexedFaceSet>> myPending;
    std::unordered_set<const CATCGRSchema_BagRep*> myUnusableBags;
    std::uint64_t myCopiedBytes = 0;
};

} // namespace

ModelData_Color CATModelG_ToColor(const CATCGRSchema_RGBAColor& color)
{
    return {color.myRed, color.myGreen, color.myBlue, color.myAlpha};
}

void CATModelG_ConvertTessellation(const CATCGRSchema_Entity& content, const CATModelG_MeshContext& context,
                                   ModelData_PolyRepresentation& target, const Base_ProgressStatus& progress)
{
    PolygonalRepNumberCounter counter;
    content.Accept(counter);
    Base_ProgressScope scope(progress);
    scope.SetRange(0.0f, static_cast<float>(counter.myCount));

    CATModelG_MeshConverter converter(context, target, progress);
    content.Accept(converter);
    converter.Finish();
}

} // namespace tovan::internal
