#pragma once
#include <stdexcept>
#include <string>

namespace Vantle::Engine {

/// A content file that cannot be used as authored: malformed JSON, an unknown type or field, a value
/// of the wrong kind, a reference that leads nowhere. The message names the file, the object inside
/// it and the field, so that the author can go straight to the fix.
class ContentError : public std::runtime_error {
public:
    /// `objectPath` and `field` may be empty when the problem is with the file as a whole.
    ContentError(std::string file, std::string objectPath, std::string field, std::string problem);

    /// The file, as a path under the resource root ("Templates/Rope.json").
    const std::string& File() const { return file; }
    /// Object names from the file's top, with "#Type" for a component ("Rope/Hand#RopeEnd").
    const std::string& ObjectPath() const { return objectPath; }
    /// The field inside the object, with list indices and record members ("ends[1].speed").
    const std::string& Field() const { return field; }
    /// What is wrong, without the location.
    const std::string& Problem() const { return problem; }

private:
    std::string file, objectPath, field, problem;
};

}  // namespace Vantle::Engine
