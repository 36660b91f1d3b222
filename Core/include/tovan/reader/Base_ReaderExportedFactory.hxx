/*
 * Makes readers that share one parameter set with their factory, and carries that set to and from
 * bytes. SetParameters swaps the set for another, while ParametersFromBuffer overwrites the values
 * of the current one. The two buffer methods must keep the same order, type name before
 * parameters, because a binary archive is read back in the order written.
 */
#pragma once

#include <tovan/reader/Base_ConverterExportedFactory.hxx>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/string.hpp>

#include <sstream>

namespace tovan {

//! The factory of a plug-in that reads and does not write.
//! Its parameter buffer is a binary archive of ParametersImpl::TypeName and then the parameters.
template <typename Reader, typename Parameters, typename ParametersImpl, typename FormatRecognizer>
class Base_ReaderExportedFactory : public Base_ConverterExportedFactory
{
public:
    std::shared_ptr<Base_FileFormatRecognizer> Recognizer() const override
    {
        return std::allocate_shared<FormatRecognizer>(Base_Allocator<FormatRecognizer>());
    }

    std::shared_ptr<Base_Reader> CreateReader() const override
    {
        auto reader = std::allocate_shared<Reader>(Base_Allocator<Reader>());
        reader->Parameters() = myParameters;
        return reader;
    }

    bool SetParameters(const std::shared_ptr<Base_ReaderParametersImpl>& parameters) override
    {
        // A null pointer casts to null too, so it is refused like a foreign type and the current
        // set stays.
        auto own = std::dynamic_pointer_cast<ParametersImpl>(parameters);
        if (!own)
            return false;
        // Replaces only the factory's handle: readers made earlier keep the former set.
        myParameters = Parameters(std::move(own));
        return true;
    }

    bool ParametersToBuffer(const std::shared_ptr<Base_ReaderParametersImpl>& parameters,
                            std::vector<char>& buffer) const override
    {
        const auto* own = dynamic_cast<const ParametersImpl*>(parameters.get());
        if (!own)
            return false;
        std::stringbuf stream;
        boost::archive::binary_oarchive archive(stream);
        archive << std::string(ParametersImpl::TypeName) << *own;
        buffer.assign(stream.view().begin(), stream.view().end());
        return true;
    }

    bool ParametersFromBuffer(std::span<const char> buffer) override
    {
        std::stringbuf stream(std::string(buffer.begin(), buffer.end()));
        // The constructor reads the archive's header, so an empty buffer throws here, before any
        // name is compared.
        boost::archive::binary_iarchive archive(stream);
        std::string typeName;
        archive >> typeName;
        if (typeName != ParametersImpl::TypeName)
            return false;
        // Filled apart from the shared set, so that an exception from a truncated buffer leaves
        // that set unchanged.
        ParametersImpl restored;
        archive >> restored;
        static_cast<ParametersImpl&>(*myParameters.Impl()) = restored;
        return true;
    }

private:
    Parameters myParameters;
};

} // namespace tovan
