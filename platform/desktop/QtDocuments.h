// Documents handed to the desktop's viewer for their type (xdg-open).
#pragma once

#include "platform/Documents.h"

namespace platform {

class QtDocuments : public Documents {
 public:
  bool Open(const std::string& path) override;
};

}  // namespace platform
