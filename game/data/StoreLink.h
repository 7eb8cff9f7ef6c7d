#pragma once
#include <string>
#include <string_view>

// Links to the store application's page of a game: "{scheme}://{host}/app?app_id={id}&source=outer",
// scheme and host from the settings links.storeScheme and links.storeHost.
class StoreLink {
public:
    // Opens the page of the game `appId` with the system's URL opener; false (and an error
    // line) when the scheme, the host or the id is empty.
    static bool Open(std::string_view appId);
    // A text as one value of a link's query: every byte but letters, digits and "-._~" escaped.
    static std::string QueryValue(std::string_view text);
};
