/*
 * Walks an annotation table into an outline, the texts under their record and the saved views
 * after all records.
 */
#include "Annotations.hxx"

namespace tovan::inspect {

std::uint64_t ShowAnnotations(ModelData_PMITable& table, const Outline& outline)
{
    for (const ModelData_PMIData& record : table.Records()) {
        const Outline inside =
            outline.Line("annotation ", Quoted(record.Name()), " type ", static_cast<int>(record.Type()));
        for (const ModelData_PMIText& text : record.GraphicalElement()->myTexts)
            inside.Line("text ", Quoted(Base_UTF16String(text.myText)));
    }
    for (const ModelData_PMISavedView& view : table.Views())
        outline.Line("saved view ", Quoted(view.Name()), " showing ", view.GraphicalElements().size());
    // Saved views are written but not counted, so a table with views alone gives 0.
    return table.Records().size();
}

} // namespace tovan::inspect
