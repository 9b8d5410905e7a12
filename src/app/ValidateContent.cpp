#include "app/ValidateContent.hpp"

#include <set>
#include <string>

#include "level/content/ContentCatalogue.hpp"

namespace gv {

int ValidateContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  const auto catalogue = ContentCatalogue::Load(contentDir);
  if (catalogue) {
    const ContentCatalogue& c = *catalogue.value;
    out << "content OK: " << contentDir.string() << ": gameplay.json, " << c.environments.size()
        << " environments, " << c.levels.size() << " levels\n";
    return 0;
  }
  std::set<std::string> files;
  for (const ContentError& e : catalogue.errors) {
    err << e.ToString() << '\n';
    files.insert(e.file);
  }
  out << "content refused: " << contentDir.string() << ": " << catalogue.errors.size()
      << (catalogue.errors.size() == 1 ? " error in " : " errors in ") << files.size()
      << (files.size() == 1 ? " file\n" : " files\n");
  return 1;
}

}  // namespace gv
