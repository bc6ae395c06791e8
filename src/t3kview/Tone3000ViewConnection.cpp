/*
 * Keeps the view in step with the client's sign-in state and runs the browser sign-in.
 * UpdateConnection compares the client's state with m_connected and moves between the message page
 * and the results. StartSignIn owns the flow through m_authFlow, and that pointer being set is
 * what marks a sign-in as under way. FinishSignIn releases it before it updates the message page.
 */
#include "t3kview/CreatorsLoader.h"
#include "t3kview/CreatorsPage.h"
#include "t3kview/DiscoverFeeds.h"
#include "t3kview/DiscoverPage.h"
#include "t3kview/MessagePanel.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"
#include "t3kview/ToneSearch.h"
#include "t3kview/YourTonesLoader.h"
#include "t3kview/YourTonesPage.h"

void Tone3000View::UpdateConnection()
{
    const bool wasConnected = m_connected;
    m_connected = m_client.isConnected();
    if (m_connected)
    {
        m_searchBar->SetAccount(true, m_user.username, m_user.avatar_url);
        // The user is fetched only on the change from signed out to signed in. Until the reply
        // arrives the bar shows whatever m_user holds, which is empty after a sign-out.
        if (!wasConnected)
            FetchUser();
        if (m_page == kMessagePage)
        {
            m_searchBar->SetTab(0);
            ShowPage(kResultsPage);
            if (!m_search->HasRun() && isShowing())
                NewSearch();
        }
        return;
    }

    m_user = {};
    m_searchBar->SetAccount(false, {}, {});
    ResetLists();
    ShowPage(kMessagePage);
    m_savedScroll1 = 0;
    m_savedScroll2 = 0;
    m_savedScroll4 = 0;
    // While a flow runs, the panel holds the Cancel button and the waiting note, and new content
    // would replace them.
    if (m_authFlow != nullptr)
        return; // the waiting page stays
    m_messagePanel->SetContent(wasConnected ? "Your TONE3000 session has ended. Sign in again to search and install "
                                              "NAM captures."
                                            : "Sign in to TONE3000 to search and install NAM captures.",
                               "Sign in", [this] { StartSignIn(); });
}

// A failed reply leaves the account as UpdateConnection set it. The display name stands in when
// the username is empty.
void Tone3000View::FetchUser()
{
    m_client.getCurrentUser(m_connectionScope.wrap([this](t3k::Result<t3k::User> result) {
        if (!result.value)
            return;
        m_user = *result.value;
        m_searchBar->SetAccount(true, m_user.username.isNotEmpty() ? m_user.username : m_user.display_name,
                                m_user.avatar_url);
    }));
}

// Signing out drops every reply still under way and empties the lists.
void Tone3000View::ResetLists()
{
    m_search->Reset();
    m_feeds->Reset();
    m_creatorsLoader->Reset();
    m_yourTonesLoader->Reset();
}

void Tone3000View::StartSignIn()
{
    // One flow at a time: a second press while the browser page is open does nothing.
    if (m_authFlow != nullptr)
        return;
    m_authFlow = std::make_unique<t3k::BrowserAuthFlow>(m_client, m_launcher);
    m_messagePanel->SetContent("Finish signing in in your browser. You'll be brought back here automatically.",
                               "Cancel", [this] {
                                   // The button can outlive the flow, hence the test. Cancelling
                                   // changes nothing on the page by itself; FinishSignIn does that
                                   // when the flow reports it.
                                   if (m_authFlow != nullptr)
                                       m_authFlow->cancel();
                               });
    m_messagePanel->SetNote("Waiting for TONE3000's sign-in page in your web browser to send you back. If no page "
                            "opened, check that a web browser is set as your default, then press Cancel.");
    ShowPage(kMessagePage);
    // The page cannot load when the service cannot be reached: say so rather than wait for nothing.
    m_client.checkReachable(m_connectionScope.wrap([this](t3k::Result<t3k::Nothing> reached) {
        // The answer may come after the flow has ended or another page has been shown, and the
        // note would then be out of place.
        if (reached.value || m_authFlow == nullptr || m_page != kMessagePage)
            return;
        m_messagePanel->SetNote(reached.message
                                + ", so the sign-in page cannot load. Check your internet "
                                  "connection, then press Cancel and sign in again.");
    }));
    t3k::FlowRequest request;
    request.kind = 0;
    request.architecture = 2;
    request.menubar = true;
    m_authFlow->start(request, m_connectionScope.wrap([this](t3k::FlowResult result) { FinishSignIn(result); }));
}

void Tone3000View::FinishSignIn(t3k::FlowResult result)
{
    // The flow goes on a later turn of the loop, never inside its own callback.
    std::shared_ptr<t3k::AuthFlow> finished(m_authFlow.release());
    // The empty callback holds a copy of the pointer, so the flow lives until the loop runs it.
    // The pointer is shared because callAsync needs a callable that can be copied.
    juce::MessageManager::callAsync([finished] {});
    // m_authFlow is already null here, so UpdateConnection gets past its waiting-page test and
    // puts the sign-in prompt back.
    if (result.kind == t3k::FlowResult::cancelled)
        UpdateConnection();
    else if (result.kind == t3k::FlowResult::failed)
    {
        m_messagePanel->SetContent("Sign-in failed: " + result.message, "Sign in", [this] { StartSignIn(); });
        ShowPage(kMessagePage);
    }
}
