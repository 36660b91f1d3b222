/*
 * Fills the PMI table from the views and captures of a part. Each annotation listed by a view is
 * sent through a visitor, which picks the generator for its concrete type and keeps the resulting
 * record. Records that are not empty go into the table and into a map keyed by entity. The
 * captures come last, because their saved views take the graphics from that map and draw nothing
 * themselves.
 */
#include "pmi/graphics/CATPMIG_AnnotationConverter.hxx"

#include "CATBase/CATBase_FailureOf.hxx"
#include "pmi/graphics/CATPMIG_AnnotationGraphics.hxx"

#include <tovan/base/Base_Logger.hxx>

namespace tovan::internal {
namespace {

//! Hands an annotation to the generator of its kind; other kinds leave the record empty.
class AnnotationConverter final : public CATBase_PMIVoidEntityVisitor<true>
{
public:
    // Keeps references only, and serves for one entity: Convert makes a new converter each time
    // and takes myResult out of it.
    AnnotationConverter(CATPMIG_ConverterContext& context, const CATPMISchema_View& view)
        : myContext(context), myView(view)
    {}

    using CATBase_PMIVoidEntityVisitor<true>::Visit;

    // The answer false keeps the visitor from going on to the base class levels and the leaders,
    // which the generator handles itself.
    bool Visit(const CATPMISchema_Tolerance& entity) override
    {
        myResult = CATPMIG_ConvertTolerance(entity, myView, myContext);
        return false;
    }

    bool Visit(const CATPMISchema_Text& entity) override
    {
        myResult = CATPMIG_ConvertText(entity, myView, myContext);
        return false;
    }

    bool Visit(const CATPMISchema_Dimension& entity) override
    {
        myResult = CATPMIG_ConvertDimension(entity, myView, myContext);
        return false;
    }

    // False matters most here: going inside would reach the linked texts, and Visit for a text
    // would replace the record of the datum target.
    bool Visit(const CATPMISchema_DatumTargetDrw& entity) override
    {
        return Datum(PlainLabel(entity.myLabels, entity.myLabelHeight), entity, CATPMIG_MakeDatumTargetLeader);
    }

    bool Visit(const CATPMISchema_DatumTargetDft& entity) override
    {
        return Datum(RichLabel(entity.myLabelText), entity, CATPMIG_MakeDatumTargetLeader);
    }

    bool Visit(const CATPMISchema_DatumFeatureDrw& entity) override
    {
        return Datum(PlainLabel(entity.myLabels, entity.myLabelHeight), entity, CATPMIG_MakeDatumFeatureLeader);
    }

    bool Visit(const CATPMISchema_DatumFeatureDft& entity) override
    {
        return Datum(RichLabel(entity.myLabelText), entity, CATPMIG_MakeDatumFeatureLeader);
    }

    ModelData_PMIData myResult;

private:
    static CATPMIG_LabelText PlainLabel(const std::vector<std::string>& labels, double height)
    {
        CATPMIG_LabelText label{height, {}};
        for (const std::string& line : labels)
            label.myLines.push_back(CATPMIG_MakeTextRuns(line, height));
        return label;
    }

    // Rich text has no height of its own for the whole label, so the first run of the first line
    // sets it; a label without runs keeps 0.
    static CATPMIG_LabelText RichLabel(const CATPMISchema_TextRuns& runs)
    {
        CATPMIG_LabelText label{0.0, CATPMIG_CopyTextRuns(runs)};
        if (!label.myLines.empty() && !label.myLines.front().empty())
            label.myHeight = label.myLines.front().front().myFontHeight;
        return label;
    }

    // Common end of the four datum visits, which differ only in label and generator. A hidden
    // entity leaves an empty record, and the caller skips it.
    template <typename Generator>
    bool Datum(const CATPMIG_LabelText& label, const CATPMISchema_AnnotationEntity& entity, Generator generate)
    {
        myResult = {};
        if (entity.myIsShown) {
            BasePMIG_GraphicsContainer container;
            generate(label, entity, myView, myContext, container);
            myResult = CATPMIG_MakePMIData(container, ModelData_PMIType::Datum, entity, myContext);
        }
        return false;
    }

    CATPMIG_ConverterContext& myContext;
    const CATPMISchema_View& myView;
};

// The data keep their default values when no type definition has the key.
CATPMIG_PMITableData MakeDisplayData(const CATBase_PMIData& content)
{
    CATPMIG_PMITableData data;
    const auto settings = content.myTypeDefinitions.find(content.myTypeDefinitionKey);
    if (settings != content.myTypeDefinitions.end())
        CATPMIG_FillPMITableData(data, settings->second);
    return data;
}

// Failures are caught for each annotation, so one that cannot be drawn costs only its own record
// and the rest of the table is still filled.
ModelData_PMIData Convert(const CATPMISchema_Entity& entity, const CATPMISchema_View& view,
                          CATPMIG_ConverterContext& context)
{
    ModelData_PMIData record;
    const auto failure = CATBase_FailureOf([&] {
        AnnotationConverter converter(context, view);
        entity.Accept(converter);
        record = std::move(converter.myResult);
    });
    if (!failure)
        return record;
    Base_LogError("Failed to draw the annotation " + std::to_string(entity.myId) + " due to: " + *failure);
    return {};
}

} // namespace

void CATPMIG_FillPMITable(const CATBase_PMIData& content, ModelData_PMITable& table)
{
    CATPMIG_ConverterContext context{MakeDisplayData(content), table, content};
    std::unordered_map<const CATPMISchema_Entity*, ModelData_PMIData> converted;
    for (const auto& view : content.myViews) {
        for (const CATPMISchema_Handle& entity : view->myLinkedEntities) {
            // An annotation that several views list is recorded once, with the plane and scale of
            // the first view that draws it.
            if (!entity || converted.contains(entity.get()))
                continue;
            ModelData_PMIData record = Convert(*entity, *view, context);
            // An empty record is not remembered, so a later view that lists the same entity tries
            // it again.
            if (record.IsEmpty())
                continue;
            // This comes before the next line, which moves the record away.
            table.Add(record);
            converted.emplace(entity.get(), std::move(record));
        }
    }
    for (const auto& capture : content.myCaptures) {
        // gp_Dir raises an exception for a vector of no length, so such an up vector is replaced
        // by the Z axis.
        const ModelData_PMICamera camera{gp_Pnt(capture->myCameraLocation), gp_Pnt(capture->myCameraTarget),
                                         capture->myCameraUp.Modulus() > gp::Resolution() ? gp_Dir(capture->myCameraUp)
                                                                                          : gp::DZ()};
        ModelData_PMISavedView saved(camera, Base_UTF16String(capture->myName));
        for (const CATPMISchema_Handle& entity : capture->myLinkedEntities)
            saved.AddGraphicalElement(converted[entity.get()].GraphicalElement());
        table.AddView(std::move(saved));
    }
}

} // namespace tovan::internal
