/*
 * Opens links through the page, and has it store the save folder only after a write succeeded; a
 * failed write returns false and stores nothing.
 */
#include "platform/web/web_services.h"

#include "platform/web/browser_page.h"

namespace velune {

void TabLinks::open(std::string_view url) {
    browser_page::open_in_new_tab(url);
}

bool StoredSaveStorage::write(const std::string& text) {
    if (!files_.write(text)) {
        return false;
    }
    browser_page::store_save_folder();
    return true;
}

}  // namespace velune
