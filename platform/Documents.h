// Opening a document in the desktop's viewer for its type.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Documents {
 public:
  virtual ~Documents() = default;
  // Hands the file to the viewer and returns at once; false when the file
  // is missing or no viewer took it.
  virtual bool Open(const std::string& path) = 0;
};

class RecordingDocuments : public Documents {
 public:
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return result;
  }
  std::vector<std::string> opened;
  bool result = true;
};

}  // namespace platform
