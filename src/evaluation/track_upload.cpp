/*
 * Uploads the recorded track and opens the map page the service returns. Button 0 calls
 * UploadData, which does nothing while a request is pending. Otherwise it builds the point fields,
 * appends kTrackBodyEnd and the encoded user key, disables the button and sends the POST.
 * FinishUpload runs on the answer and re-enables the button. It then launches the returned
 * address, or shows a failure box and puts the request, minus the key, on the clipboard. An
 * exception while building re-enables the button and is reported.
 */
#include "evaluation/track_upload.h"

#include <exception>

#include "core/checked.h"
#include "core/error_report.h"
#include "core/launch_application.h"
#include "core/text.h"
#include "core/trap.h"
#include "core/web_address.h"
#include "evaluation/log_values.h"
#include "evaluation/user_key.h"
#include "form/main_form.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "flight/flight_state.h"

namespace vantorra {
namespace {

constexpr size_t kMaxMapAddress = 2048;

// Strips blanks, tabs, CR and LF from both ends. An answer made only of these gives an empty
// string.
std::string TrimmedAnswer(std::string_view answer) {
  const size_t first = answer.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const size_t last = answer.find_last_not_of(" \t\r\n");
  return std::string(answer.substr(first, last - first + 1));
}

std::string FailureText() {
  // The button is named by its current caption, so the text matches what the pilot sees.
  return "There was a problem when trying to upload flight data.\r\n\r\nPress the '" +
         form::frmMain().cmdViewFlightRoute(0).Caption() + "' button to retry.";
}

void ReportUploadFault(int32_t number, const std::string& description) {
  ReportError(ErrorText(number, description, "UploadData"));
}

// The answer to an upload: the map page opened, or the failure shown and the request put on the
// clipboard without the key.
void FinishUpload(const std::string& pointFields, const platform::HttpAnswer& answer) {
  form::frmMain().cmdViewFlightRoute(0).SetEnabled(true);
  // When no answer arrives, the client's error number and description are reported, and nothing
  // goes on the clipboard.
  if (!answer.answered) {
    ReportUploadFault(answer.errorNumber, answer.errorDescription);
    return;
  }
  // A 200 answer must also pass IsMapAddress before anything is launched. The launched address is
  // the trimmed text.
  if (answer.status == 200 && IsMapAddress(answer.text)) {
    LaunchApplicationOrTell(TrimmedAnswer(answer.text));
    return;
  }
  platform::CurrentDialogs().MessageBox(FailureText(), platform::MsgButtons::Ok, platform::MsgIcon::None, "");
  platform::Clipboard& clipboard = platform::CurrentClipboard();
  clipboard.Clear();
  // The clipboard gets the point fields and kTrackBodyEnd but not the key, which the sent body
  // carries after them.
  clipboard.SetText(pointFields + std::string(kTrackBodyEnd));
}

}  // namespace

std::string TrackPointWriter::FormatTrackPoint(double latitude, double longitude, Integer speed) {
  // The number is taken before the increment, so the first call writes fields numbered 1 and
  // leaves the writer at 2.
  const std::string n = std::to_string(TrackPointNumber);
  TrackPointNumber = CheckedAdd<Long>(TrackPointNumber, 1);
  return "lng" + n + "=" + LogNumber(longitude) + "&lat" + n + "=" + LogNumber(latitude) + "&speed" +
         n + "=" + std::to_string(speed) + "&";
}

std::string BuildTrackData(const flight::Track& track) {
  TrackPointWriter writer;
  std::string data;
  // A fractional step spreads the samples evenly: 1000 points give step 4 and 250 samples, while
  // 300 give step 1.2, each position truncated to an index. An empty track gives an empty string,
  // and every speed field is written as 0.
  double step = static_cast<double>(track.Count) / kTrackSampleTarget;
  if (step < 1) step = 1;
  for (double position = 0; position < track.Count; position += step) {
    const flight::TrackPoint& point = At(track.Points, static_cast<Long>(position));
    data += writer.FormatTrackPoint(point.Latitude, point.Longitude, 0);
  }
  return data;
}

bool IsMapAddress(std::string_view answer) {
  const std::string address = TrimmedAnswer(answer);
  if (address.empty() || address.size() > kMaxMapAddress) return false;
  for (unsigned char c : address) {
    // Only bytes below 0x20 and DEL are refused; bytes of 0x80 and above pass.
    if (c < 0x20 || c == 0x7F) return false;
  }
  size_t rest = 0;
  if (EqualsNoCase(Left(address, 7), "http://")) {
    rest = 7;
  } else if (EqualsNoCase(Left(address, 8), "https://")) {
    rest = 8;
  } else {
    return false;
  }
  // The host: after any user part, before any port (an IPv6 address keeps its colons in []).
  const size_t end = address.find_first_of("/?#", rest);
  std::string_view host = std::string_view(address).substr(rest, end == std::string::npos ? end : end - rest);
  const size_t at = host.rfind('@');
  if (at != std::string_view::npos) host.remove_prefix(at + 1);
  const size_t port = host.rfind(':');
  if (port != std::string_view::npos && host.find(']', port) == std::string_view::npos) host = host.substr(0, port);
  return !host.empty();
}

// The key is trimmed and form-encoded before it goes into the query.
std::string MapListAddress() { return WebServiceUrl() + "MapList.asp?k=" + FormEncode(Trim(UserKey())); }

void UploadData() {
  platform::HttpClient& client = platform::CurrentHttpClient();
  // While a request is still out, a second click does nothing.
  if (client.Pending()) return;
  try {
    const std::string pointFields = BuildTrackData(flight::Flight().track);
    // The Content-Length header below is the byte size of this body.
    const std::string body = pointFields + std::string(kTrackBodyEnd) + FormEncode(Trim(UserKey()));
    platform::HttpRequest request{"POST",
                                  WebServiceUrl() + "banana.asp",
                                  {{"User-Agent", kTrackUploadAgent},
                                   {"Content-Type", "application/x-www-form-urlencoded;"},
                                   {"Content-Length", std::to_string(body.size())}},
                                  body};
    form::frmMain().cmdViewFlightRoute(0).SetEnabled(false);
    // The callback keeps its own copy of the point fields, which it needs for the clipboard after
    // this function has returned.
    client.Send(request, [pointFields](const platform::HttpAnswer& answer) { FinishUpload(pointFields, answer); });
  } catch (const std::exception&) {
    form::frmMain().cmdViewFlightRoute(0).SetEnabled(true);
    const RuntimeFault fault = FaultOf(std::current_exception());
    ReportUploadFault(fault.number, fault.description);
  }
}

void cmdViewFlightRoute_Click(Integer index) {
  if (index == 0) {
    UploadData();
  } else {
    LaunchApplicationOrTell(MapListAddress());
  }
}

}  // namespace vantorra
