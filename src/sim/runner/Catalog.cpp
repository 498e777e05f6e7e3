/*
 * Builds the help texts for operations, requests and steps as plain strings. The first two walk
 * lists kept elsewhere, the module's operation signatures and requestNames(), so new names appear
 * by themselves. The step forms and the explanations around the lists are fixed text and have to
 * be edited here when the things they describe change.
 */
#include "sim/runner/Catalog.h"

#include "module/Module.h"
#include "sim/Fixture.h"

namespace sim {

std::string Catalog::operations() {
    std::string out = "operations (a call step's \"args\" fill the places below in order; the runner puts its own\n"
                      "context and resource directory in the places marked [runner]):\n";
    // Each signature becomes one line, its parameters in the order a call step's args fill them,
    // such as "  NAME(title: text, item: record CLASS)".
    for (const auto& [name, parameters] : opsui::Module::operationSignatures()) {
        out += "  " + name + "(";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const opsui::Parameter& p = parameters[i];
            out += (i ? ", " : "") + p.name + ": " + p.kind;
            // The record class is printed only for parameters that have one, right after the kind,
            // which gives the "record CLASS" form explained at the end of the text.
            if (!p.record.empty()) out += " " + p.record;
            // A context is recognised by its kind but the resource directory by its parameter
            // name, so renaming that parameter would drop its mark.
            if (p.kind == "context" || p.name == "resourceDir") out += " [runner]";
        }
        out += ")\n";
    }
    out += "kinds: text, number, boolean, \"text or number\", context, view, list, record CLASS (a JSON object\n"
           "with the class's members), records CLASS (a list of them), any; every place may be null (absent).\n";
    return out;
}

std::string Catalog::requests() {
    std::string out = "requests (an answer's \"request\"; delivered \"after\" virtual ms, \"repeat\": true keeps it):\n";
    for (const auto& name : requestNames()) {
        out += "  " + name;
        // This request is told apart by its exact name, because its answer replaces host members;
        // the other names all get the funcType, record and result form.
        if (name == "getActListFromNetwork") {
            out += ": the answer's \"host\" members replace the host's, then dataBindToView()\n";
        } else {
            out += ": netWorkBroadcastReceiverBack(funcType, record, result, context, resourceDir) with the answer's\n"
                   "    \"funcType\", \"record\" (a ResponseModel object) and \"result\"\n";
        }
    }
    return out;
}

// One literal holds the whole table, with the columns lined up by hand; the last two lines explain
// the TARGET that several forms above them use.
std::string Catalog::steps() {
    return "steps (each an object with one of these keys, and optionally \"note\" and \"expectError\"):\n"
           "  call        {\"call\": NAME, \"args\": [...], \"context\": null, \"resourceDir\": null}\n"
           "  host        {\"host\": {FIXTURE KEYS}}  its answers are taken first from then on\n"
           "  tap         {\"tap\": TARGET}\n"
           "  touch       {\"touch\": {\"target\": TARGET, \"action\": \"down\" | \"move\" | \"up\" | \"cancel\"}}\n"
           "  swipe       {\"swipe\": {\"target\": TARGET, \"direction\": \"left\" | \"right\" | \"up\" | \"down\"}}\n"
           "  advance     {\"advance\": MS}\n"
           "  screenshot  {\"screenshot\": NAME, \"overlay\": true, \"golden\": \"PATH.png\"}\n"
           "  dump        {\"dump\": NAME, \"golden\": \"PATH.json\", \"tolerance\": DESIGN PX}\n"
           "  check       {\"check\": \"layout\", \"minTapSize\": DP, \"fail\": true}\n"
           "  expect      {\"expect\": {\"shown\": TARGET} | {\"notShown\": TARGET} | {\"text\": TARGET, \"equals\": TEXT}\n"
           "                         | {\"calls\": [TRANSCRIPT KEYS, ...]}}\n"
           "TARGET: {\"id\": N} | {\"name\": VIEW ID NAME} | {\"text\": TEXT} | {\"picture\": \"file:NAME.png\"} | {\"x\": X, \"y\": Y},\n"
           "        with \"row\": R and \"index\": K\n";
}

}  // namespace sim
