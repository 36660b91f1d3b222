/*
 * Forwards reading and transfer to the private implementation, with a progress scope around
 * reading.
 */
#include <tovan/reader/Base_Reader.hxx>

namespace tovan {

Base_Reader_Private::~Base_Reader_Private() = default;

Base_Reader::~Base_Reader() = default;

bool Base_Reader::ReadFile(const Base_UTF16String& path)
{
    const Base_ProgressScope scope(myImpl->myProgressStatus, myImpl->ReadProgressShare());
    return myImpl->ReadFile(path);
}

bool Base_Reader::Transfer(ModelData_Model& model)
{
    // Emptied first, so components left by an earlier transfer do not linger.
    myImpl->myUnresolvedComponents.clear();
    return myImpl->Transfer(model);
}

} // namespace tovan
