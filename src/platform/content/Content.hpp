#pragma once

// The content reader: JSON files checked as a whole when they load, with errors that name the
// file, the JSON pointer and what was expected. It knows nothing of the game; the game's
// loaders describe their files with ObjectReader.
#include "platform/content/ContentContext.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/JsonText.hpp"
#include "platform/content/ObjectReader.hpp"
