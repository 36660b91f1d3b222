// Writes the sample documents of examples/data into the folder given: tovan-sample FOLDER

#include "SampleDocuments.hxx"
#include "support/TemporaryFolder.hxx"

#include <iostream>

int main(int argc, char* argv[])
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: tovan-sample FOLDER");
    for (const auto& [name, bytes] : tovan::test::Sample::Files())
        tovan::test::SaveFile(std::filesystem::path(argv[1]) / name, bytes);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
