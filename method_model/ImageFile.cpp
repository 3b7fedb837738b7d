/*
 * Refuses empty bytes before the path is used, and otherwise hands them to WriteWholeFile.
 */
#include "ImageFile.h"

#include "files/WholeFile.h"

namespace ostrel {

FileOutcome WriteImageFile(const std::string& path, const std::string& bytes) {
    if (bytes.empty()) return {FileFault::Other, FileStep::Open, "the image could not be drawn"};
    return WriteWholeFile(path, bytes);
}

}  // namespace ostrel
