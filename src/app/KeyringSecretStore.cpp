/*
 * Looks up, stores and clears passwords with blocking libsecret calls that identify an item by its
 * service and account attributes. Each call runs on the caller's thread inside WithLimit, while a
 * second thread cancels it if it takes longer than five seconds. Failures show only in the return
 * value, an empty string or false; the error details are freed here.
 */
#include "app/KeyringSecretStore.h"
#include "app/Utf8Text.h"
#include <libsecret/secret.h>
#include <condition_variable>
#include <cstring>
#include <thread>

namespace app
{
namespace
{
constexpr int kCallLimitMs = 5000;

const SecretSchema* Schema()
{
    // The attribute names must match those passed in the calls below. With SECRET_SCHEMA_NONE the
    // schema name is matched too, so changing it would leave secrets already stored unfound.
    static const SecretSchema schema = { "com.quillon.corvane.Secret",
                                         SECRET_SCHEMA_NONE,
                                         { { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
                                           { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
                                           { nullptr, {} } },
                                         0,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr };
    return &schema;
}

// Runs a blocking libsecret call with a cancellable that is cancelled once the limit has passed.
template <typename Call>
auto WithLimit(Call&& call)
{
    GCancellable* cancellable = g_cancellable_new();
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate also covers a call that ends before this wait begins: finished is then
        // already true and nothing is cancelled.
        if (!done.wait_for(guard, std::chrono::milliseconds(kCallLimitMs), [&] { return finished; }))
            g_cancellable_cancel(cancellable);
    });
    auto result = call(cancellable);
    {
        std::lock_guard<std::mutex> guard(lock);
        finished = true;
    }
    done.notify_all();
    // The watchdog uses these locals and the cancellable by reference, so it must end before the
    // unref and the return.
    watchdog.join();
    g_object_unref(cancellable);
    return result;
}
}

bool KeyringSecretStore::IsAvailable()
{
    // An unset or empty address counts as no keyring, without a connection attempt.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == 0)
        return false;
    return WithLimit([](GCancellable* cancellable) {
        GError* error = nullptr;
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
        if (error != nullptr)
            g_error_free(error);
        if (service == nullptr)
            return false;
        g_object_unref(service);
        return true;
    });
}

juce::String KeyringSecretStore::Load(const juce::String& service, const juce::String& account)
{
    return WithLimit([&](GCancellable* cancellable) {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), cancellable, &error, "service", service.toRawUTF8(),
                                                    "account", account.toRawUTF8(), nullptr);
        if (error != nullptr)
            g_error_free(error);
        juce::String text;
        // The result is null both when no item matches and when the call fails, so callers get an
        // empty string either way.
        if (secret != nullptr)
        {
            text = TextFromUtf8(secret, std::strlen(secret));
            secret_password_free(secret);
        }
        return text;
    });
}

bool KeyringSecretStore::Save(const juce::String& service, const juce::String& account, const juce::String& secret)
{
    // The label is what keyring programs display; lookups go by the attributes. Saving again under
    // the same pair replaces the earlier secret.
    const auto label = service + " " + account;
    return WithLimit([&](GCancellable* cancellable) {
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, label.toRawUTF8(), secret.toRawUTF8(), cancellable, &error, "service",
            service.toRawUTF8(), "account", account.toRawUTF8(), nullptr);
        if (error != nullptr)
            g_error_free(error);
        return stored != FALSE;
    });
}

bool KeyringSecretStore::Remove(const juce::String& service, const juce::String& account)
{
    return WithLimit([&](GCancellable* cancellable) {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), cancellable, &error, "service", service.toRawUTF8(), "account",
                                   account.toRawUTF8(), nullptr);
        // Success is judged by the error, not the return value, which is also false when nothing
        // matched. Removing a secret that does not exist therefore returns true.
        const bool cleared = error == nullptr;
        if (error != nullptr)
            g_error_free(error);
        return cleared;
    });
}
}
