/*
 * Drives the converter through its C entry point and the base factory interface, mostly to pin
 * down who shares which reader parameters. The factory holds one current set that its readers
 * refer to. SetParameters exchanges that set, so only later readers see the new one, whereas
 * ParametersFromBuffer changes the values inside it, so earlier readers see them too. A transfer
 * keeps the options it started with.
 */
#include "sample/SampleDocuments.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/base/Base_Exception.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/pmi/ModelData_PMI.hxx>
#include <tovan/reader/Base_ConverterExportedFactory.hxx>

#include <boost/archive/archive_exception.hpp>
#include <gmock/gmock.h>

#include <filesystem>

extern "C" tovan::Base_ConverterExportedFactory* CreateConverterFactory();

namespace tovan::test {
namespace {

class Factory : public testing::Test
{
protected:
    CAT_ReaderParameters NewReadersParameters() const
    {
        // The reader lasts only for this statement, but the returned parameters still refer to the
        // factory's set and not to a snapshot of it. The cast to a reference throws if the factory
        // makes another type of reader.
        return dynamic_cast<CAT_Reader&>(*myFactory->CreateReader()).Parameters();
    }

    // The entry point returns a plain pointer, and the fixture takes ownership of it for the
    // length of one test.
    const std::unique_ptr<Base_ConverterExportedFactory> myFactory{CreateConverterFactory()};
};

TEST_F(Factory, RecognizesItsThreeExtensionsForReadingOnly)
{
    EXPECT_THAT(myFactory->Recognizer()->ReadExtensions(), testing::ElementsAre(".CATPart", ".CATProduct", ".cgr"));
    // Letter case is ignored, and the dot in the folder name does not disturb the search for the
    // extension.
    EXPECT_TRUE(myFactory->RecognizeFile("a.b/c.catPRODUCT"));
    EXPECT_FALSE(myFactory->RecognizeFile("a.CATPart.bak"));
    EXPECT_FALSE(myFactory->Recognizer()->RecognizeFileToWrite("a.CATPart"));
}

TEST_F(Factory, SetParametersReachesOnlyLaterReaders)
{
    const CAT_ReaderParameters earlier = NewReadersParameters();
    CAT_ReaderParameters parameters;
    ASSERT_TRUE(myFactory->SetParameters(parameters.Impl()));
    // Parameters of a foreign type are refused, and the set accepted just before stays in force.
    EXPECT_FALSE(myFactory->SetParameters(std::make_shared<Base_ReaderParametersImpl>()));
    // Changed only after the factory has taken the set: new readers still see it, because the
    // factory keeps the object itself and not a copy.
    parameters.ImportHiddenObjects() = true;

    EXPECT_TRUE(NewReadersParameters().ImportHiddenObjects());
    EXPECT_FALSE(earlier.ImportHiddenObjects());
}

TEST_F(Factory, ABufferRestoresTheParametersOfEarlierReadersToo)
{
    const CAT_ReaderParameters earlier = NewReadersParameters();
    CAT_ReaderParameters stored;
    stored.ImportCurvesAndPoints() = true;
    stored.ReadPMI() = false;
    std::vector<char> buffer;
    ASSERT_TRUE(myFactory->ParametersToBuffer(stored.Impl(), buffer));
    // The braces around 0 and 1 make a string of two characters, a zero byte and a byte of value
    // 1, with which the buffer must end.
    EXPECT_THAT(std::string(buffer.begin(), buffer.end()),
                testing::AllOf(testing::HasSubstr("class tovan::internal::CATImpl_ReaderParameters"),
                               testing::EndsWith(std::string{0, 1})));

    ASSERT_TRUE(myFactory->ParametersFromBuffer(buffer));
    EXPECT_TRUE(earlier.ImportCurvesAndPoints());
    EXPECT_FALSE(earlier.ImportHiddenObjects());
    EXPECT_FALSE(earlier.ReadPMI());
}

// A part's annotations are converted when the host asks for them, after the transfer.
TEST_F(Factory, ReadersShareTheirParametersButATransferKeepsItsOptions)
{
    const auto reader = myFactory->CreateReader();
    auto& first = dynamic_cast<CAT_Reader&>(*reader);
    const auto other = myFactory->CreateReader();
    auto& second = dynamic_cast<CAT_Reader&>(*other);
    ASSERT_TRUE(first.Parameters().ReadPMI());

    const std::filesystem::path product = std::filesystem::path(TOVAN_SAMPLE_FOLDER) / Sample::ProductFile;
    ModelData_Model model;
    ASSERT_TRUE(first.ReadFile(Base_UTF16String(product.string())) && first.Transfer(model));
    // The option is turned off between the transfer and the first request for the annotations; the
    // records checked at the end must still be there.
    second.Parameters().ReadPMI() = false;
    EXPECT_FALSE(first.Parameters().ReadPMI()) << "the readers share one set of parameters";

    const auto* assembly = dynamic_cast<const ModelData_Assembly*>(model.Roots().front().get());
    ASSERT_TRUE(assembly);
    auto* part = dynamic_cast<ModelData_Part*>(assembly->Instances().front()->Reference().get());
    ASSERT_TRUE(part && part->PMI());
    EXPECT_FALSE(part->PMI()->Records().empty());
}

TEST_F(Factory, RefusesForeignAndBrokenBuffers)
{
    std::vector<char> buffer;
    EXPECT_FALSE(myFactory->ParametersToBuffer(std::make_shared<Base_ReaderParametersImpl>(), buffer));
    ASSERT_TRUE(myFactory->ParametersToBuffer(CAT_ReaderParameters().Impl(), buffer));
    // A buffer one byte short throws from the archive instead of returning false.
    EXPECT_THROW(myFactory->ParametersFromBuffer(std::span(buffer).first(buffer.size() - 1)),
                 boost::archive::archive_exception);

    *std::ranges::find(buffer, 'C') = 'X';
    // Here the length is right but the first capital C has been overwritten, and the answer is
    // false without an exception.
    EXPECT_FALSE(myFactory->ParametersFromBuffer(buffer));
}

TEST(Plugin, OneThatIsMissingIsNamedInTheFailure)
{
    EXPECT_THAT([] { Base_LoadPlugin("NoSuchPlugin"); },
                testing::ThrowsMessage<Base_Exception>(testing::HasSubstr("NoSuchPlugin")));
}

} // namespace
} // namespace tovan::test
