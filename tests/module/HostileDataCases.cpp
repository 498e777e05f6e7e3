/*
 * Supplies the table of odd inputs for the activities panel: absent, empty, malformed and
 * oversized data, with one sane case as the control. A case is a name and a JSON patch, plus the
 * entry calls that are bound to fail where there are such calls. Small helpers build the patches,
 * mostly by replacing the activity list under channel 20112 and the advert list under 20111 in the
 * host's data map. A case takes effect only once its patch is laid over the base fixture by
 * patched, which starts from a fresh base each time, so cases cannot affect one another.
 */
#include "HostileDataCases.h"

#include "render/DefaultImageSet.h"

namespace opsui::test::hostile_panel {

// Appends whole pieces, so a multi-byte character is never cut. Zero or fewer times gives an empty
// string.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The names are read from the renderer's default set, so the picture and drawable cases at the end
// of the table follow any change to that set without an edit here.
Json allImageNames() {
    Json names = Json::array();
    for (const auto& spec : render::defaultImageSet()) names.push_back(spec.name);
    return names;
}

/// The sane fixture every case patches: a notice row, a lucky-bag row, a plain row and two adverts.
Json baseFixture() {
    // The two picture addresses used here are the keys of the images section that patched adds.
    // Change them together, or the sane case no longer has pictures for its own addresses.
    return panelFixture(Json::array({activity("1", "4", {{"pic_url", "https://img.test/p.png"}}), activity("2", "14"),
                            activity("3", "7")}),
        Json::array({activity("a1", "4", {{"pic_url", "https://img.test/ad.png"}}), activity("a2", "4")}));
}

/// `patch` over the base: sections that are objects on both sides have the given members
/// replaced, anything else replaces the section, as a scenario's host step does.
Json patched(const Json& patch) {
    Json fixture = baseFixture();
    // Set before the patch is applied, so that a patch with an images section of its own still has
    // the last word. The addresses missing.png and gone.png, used by the failing-picture cases,
    // have no entry here.
    fixture["images"] = {{"https://img.test/p.png", {{"width", 200}, {"height", 100}, {"color", "#ff8800"}}},
        {"https://img.test/ad.png", {{"width", 552}, {"height", 465}, {"color", "#2288ff"}}}};
    for (const auto& [section, value] : patch.items()) {
        // The merge goes one level deep. A patch of the host section with only a dataMap leaves
        // the section's other members, such as the channel lists, as they were, but it replaces
        // the whole data map: channels it does not name are gone. An empty patch never enters this
        // loop and leaves the base with its images.
        if (value.is_object() && fixture.contains(section) && fixture[section].is_object()) fixture[section].update(value);
        else fixture[section] = value;
    }
    return fixture;
}

/// A host patch whose activity channel holds `activities` and whose advert channel the base's.
Json activities(Json list) {
    // Replacing the data map drops the base's adverts as well, so an advert list has to be given
    // again. It holds one advert, a1, with no members set over the usual ones.
    return {{"host", {{"dataMap", {{"20112", std::move(list)}, {"20111", Json::array({activity("a1", "4")})}}}}}};
}

/// The same with one activity of style 4 given these members over the usual ones.
Json oneActivity(Json members, const std::string& style = "4") {
    // The activity is the first and only one, so its currentTime is the one the server clock
    // starts from. A member given as null stands for an absent value.
    return activities(Json::array({activity("1", style, std::move(members))}));
}

std::vector<Case> cases() {
    // This makes 500 characters but 1000 bytes, since 长 takes three bytes in UTF-8 and W one.
    const std::string longTitle = repeated("长", 250) + repeated("W", 250);
    // The server clock starts from the first activity's currentTime: without one (no record, no
    // member, a text that is no number) the binding fails, and with it the build's and the
    // opening's entry calls.
    const std::set<std::string> noClock = {"switchModule", "showDialogByFlag"};
    // A case needs noClock when the first activity's currentTime is absent or cannot be read as a
    // number. A null first entry is enough, even with a good activity after it. Out-of-range
    // values are numbers all the same, so 1e300 and the text of 23 nines go without it. Among the
    // contents, &#x110000; is one past the last Unicode code point, 1e400 is beyond a double, and
    // the deep nest opens 3000 tags, three for each of 1000 repeats, and closes none. A new case
    // whose activities lack a readable first time must name the failing calls too.
    std::vector<Case> out = {
        {"the sane fixture", Json::object()},
        {"absent entries among the activities", activities(Json::array({nullptr, activity("1", "4"), nullptr})), noClock},
        {"only absent activities", activities(Json::array({nullptr, nullptr})), noClock},
        {"absent entries among the adverts",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({nullptr, activity("a1", "4"), nullptr})}}}}}}},
        {"only absent adverts",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", Json::array({nullptr})}}}}}}},
        {"an empty data map", {{"host", {{"dataMap", Json::object()}}}}},
        {"an absent data map", {{"host", {{"dataMap", nullptr}}}}},
        {"absent lists in the data map", {{"host", {{"dataMap", {{"20112", nullptr}, {"20111", nullptr}}}}}}},
        {"empty lists in the data map", {{"host", {{"dataMap", {{"20112", Json::array()}, {"20111", Json::array()}}}}}}},
        {"empty channel lists", {{"host", {{"sdk_act_id", Json::array()}, {"sdk_ads_id", Json::array()}}}}},
        {"absent channel lists", {{"host", {{"sdk_act_id", nullptr}, {"sdk_ads_id", nullptr}}}}},
        {"absent channels in the lists", {{"host", {{"sdk_act_id", {nullptr}}, {"sdk_ads_id", {nullptr}}}}}},
        {"channels the data map lacks", {{"host", {{"sdk_act_id", {"1"}}, {"sdk_ads_id", {"2"}}}}}},
        {"two channels each", {{"host", {{"sdk_act_id", {"20112", "20111"}}, {"sdk_ads_id", {"20111", "20112"}}}}}},
        {"no switches", {{"switches", Json::object()}}},
        {"an absent buy type", {{"host", {{"initMode", nullptr}}}}},
        {"records with every member absent", activities(Json::array({Json::object(), Json::object()})), noClock},
        {"adverts with every member absent",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({Json::object(), Json::object()})}}}}}}},
        {"times as texts", oneActivity({{"currentTime", "1767225600"}, {"act_beg_time", "1767139200"},
                               {"act_end_time", "1767312000"}})},
        {"times as odd texts", oneActivity({{"currentTime", "soon"}, {"act_beg_time", ""}, {"act_end_time", "-"}}), noClock},
        {"times as huge and fractional numbers",
            oneActivity({{"currentTime", 1e300}, {"act_beg_time", -1e300}, {"act_end_time", 0.5}})},
        {"times as huge texts",
            oneActivity({{"currentTime", "99999999999999999999999"}, {"act_beg_time", "-99999999999999999999"},
                {"act_end_time", "1e400"}})},
        {"an absent current time", oneActivity({{"currentTime", nullptr}}), noClock},
        {"absent times everywhere", oneActivity({{"currentTime", nullptr}, {"act_beg_time", nullptr}, {"act_end_time", nullptr}}),
            noClock},
        {"a lucky bag with odd times", oneActivity({{"currentTime", "x"}, {"act_beg_time", nullptr}}, "14"), noClock},
        {"an empty title", oneActivity({{"act_title", ""}})},
        {"a title of 500 characters", oneActivity({{"act_title", longTitle}})},
        {"a title of broken UTF-8", oneActivity({{"act_title", std::string("\xe6\xb4\xbb\xff\xc3(\xe6")}})},
        {"a title of newlines and tabs", oneActivity({{"act_title", "\n\n\t\r\n"}})},
        {"unclosed tags", oneActivity({{"act_content", "<p><font color=\"#FFD75E\">x<b>y<a href=\"z"}})},
        {"stray angle brackets and entities", oneActivity({{"act_content", "<<<>>> &#99999999; &#x110000; &#0; & &; &#;"}})},
        {"close tags only", oneActivity({{"act_content", "</p></font></b></a></br>"}})},
        {"odd colours", oneActivity({{"act_content", "<font color=\"\">a</font><font color=\"#\">b</font>"
                                                     "<font color=\"red\">c</font><font color=\"#GGGGGGGGG\">d</font>"}})},
        {"a deep nest", oneActivity({{"act_content", repeated("<b><i><font color=\"#123456\">", 1000) + "x"}})},
        {"an unclosed comment and a lone tag start", oneActivity({{"act_content", "a<!-- b <p"}})},
        {"text of spaces only", oneActivity({{"act_content", "   \n  "}})},
        {"a long text", oneActivity({{"act_content", repeated("<p>很长的内容 long text</p>", 500)}})},
        {"picture addresses that fail", oneActivity({{"pic_url", "https://img.test/missing.png"}})},
        {"picture addresses that are no address", oneActivity({{"pic_url", " "}})},
        {"an empty picture address and text", oneActivity({{"pic_url", ""}, {"act_content", ""}})},
        {"advert pictures that fail",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({activity("a1", "4", {{"pic_url", "https://img.test/gone.png"}}),
                                                    activity("a2", "4", {{"pic_url", ""}})})}}}}}}},
        {"odd styles and marks", activities(Json::array({activity("1", "", {{"titleicon", "99"}, {"realicon", "-1"}}),
                                     activity("2", "abc", {{"titleicon", ""}, {"realicon", nullptr}}),
                                     activity("3", "4", {{"user_finish_time", "x"}, {"titleicon", nullptr}}),
                                     activity("4", "14", {{"act_style", nullptr}})}))},
        {"odd jump addresses", activities(Json::array({activity("1", "4", {{"jumpurl", nullptr}}),
                                   activity("2", "4", {{"jumpurl", ""}}), activity("3", "4", {{"jumpurl", "{not json"}})}))},
        {"a lucky bag with absent goods", oneActivity({{"data", {nullptr, Json::object()}}, {"flow_list", {nullptr}}}, "14")},
        {"a lucky bag with empty goods", oneActivity({{"data", Json::array()}, {"flow_list", Json::array()}}, "14")},
        {"forty activities", [] {
             // The lambda is called on the spot, because a list built in a loop cannot be written
             // as a plain initializer.
             Json list = Json::array();
             // Even numbers take style 14 and odd ones 4, so the two kinds of row alternate,
             // twenty of each, starting with a 14. The ids run from 0 to 39 and do not repeat.
             for (int i = 0; i < 40; ++i) list.push_back(activity(std::to_string(i), i % 2 ? "4" : "14"));
             return activities(list);
         }()},
        {"a single advert",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", Json::array({activity("a1", "4")})}}}}}}},
        {"fifty adverts", [] {
             // Builds the data map itself, because the activities helper always supplies a single
             // advert. One ordinary activity stays in its channel, so the clock can start and only
             // the number of adverts is unusual.
             Json adverts = Json::array();
             for (int i = 0; i < 50; ++i) adverts.push_back(activity("a" + std::to_string(i), "4"));
             return Json{{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", adverts}}}}}};
         }()},
        {"missing picture files", {{"resources", {{"missingFiles", allImageNames()}}}}},
        {"picture files that are no pictures", {{"resources", {{"corruptFiles", allImageNames()}}}}},
        {"missing drawables", {{"resources", {{"missingDrawables", allImageNames()}}}}},
        {"nine-patch drawables", {{"resources", {{"ninePatchDrawables", allImageNames()}}}}},
    };
    return out;
}

}  // namespace opsui::test::hostile_panel
