/*
 * Opens the notice board at once and fetches its texts from the cloud in a separate task.
 */
#include "cloud/screens/notice_view.h"

#include "cloud/client/old_client.h"
#include "cloud/protocol/web_game_records.h"

namespace yx {

void UINoticeView::OnShow() {
  Ui().buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
  Spawn(Showing(), FetchNotice());
}

Task<> UINoticeView::FetchNotice() {
  const std::optional<ResponseInfo> reply = co_await Tarn::OldService::TapTapService::Call("GetNoticeInfo", "{}");
  // A missing reply is parsed as empty text; unless a notice comes out, both labels stay as they
  // are.
  if (const auto notice = JsonMapper::TryToObject<web::NoticeProtoResponse>(reply ? reply->result : "")) {
    Ui().textTitle->SetText(notice->title);
    Ui().textContent->SetText(notice->content);
  }
}

}  // namespace yx
