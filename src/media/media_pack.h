#pragma once

namespace kn::media {

// Whether any media file is there: only then is the media system worth loading.
bool AnyMediaFile();

}  // namespace kn::media
