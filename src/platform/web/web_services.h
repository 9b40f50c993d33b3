// The links and the save file in the browser. A link opens in a new tab of
// the player's browser. The save file is written as on the desktop, to a
// temporary file renamed over the old one, in a folder of the browser's
// memory that the page keeps in IndexedDB: after each write the folder is
// stored there, so a reload finds the save.
#pragma once

#include "engine/services.h"

namespace velune {

class TabLinks final : public Links {
  public:
    void open(std::string_view url) override;
};

class StoredSaveStorage final : public SaveStorage {
  public:
    // `files` writes the file in the folder the page stores.
    explicit StoredSaveStorage(SaveStorage& files) : files_(files) {}

    StoredText read() override { return files_.read(); }
    bool write(const std::string& text) override;

  private:
    SaveStorage& files_;
};

}  // namespace velune
