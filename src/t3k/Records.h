#pragma once
#include "t3k/Result.h"
#include <map>

namespace t3k
{
struct UserSummary
{
    juce::String id; // the service's ids are UUID texts; older numeric ids read as their decimal text
    juce::String username;
    juce::String display_name;
    juce::String avatar_url;
    juce::String url;
    bool is_verified = false;
};

struct User : UserSummary
{
    juce::String bio;
    juce::String created_at;
    juce::StringArray links;
};

struct PublicUser : UserSummary
{
    juce::String bio;
    juce::StringArray links;
    int downloads_count = 0;
    int favorites_count = 0;
    int models_count = 0;
    int tones_count = 0;
};

struct Taxonomy
{
    int id = 0;
    juce::String name;
    juce::String url;
    int tones_count = 0;
};

struct Tone
{
    int id = 0;
    UserSummary user;
    juce::String title;
    juce::String description;
    juce::String gear;
    juce::String format;
    juce::String license;
    juce::String url;
    juce::String published_at; // created_at when the reply has no published_at
    juce::StringArray images;
    juce::StringArray links;
    bool is_public = true;
    juce::Array<Taxonomy> makes;
    juce::Array<Taxonomy> tags;
    int models_count = 0;
    int irs_count = 0;
    int downloads_count = 0;
    int favorites_count = 0;
    bool is_favorite = false;
    juce::var raw;
};

struct Model
{
    int id = 0;
    int tone_id = 0;
    juce::String name;
    juce::String model_url;
    juce::String size;
    juce::String architecture_version;
    juce::var raw;
};

struct ToneWithModels
{
    Tone tone;
    juce::Array<Model> models;
};

// Lenient JSON accessors: a missing key, null, another type or a non-object gives the default.
int jsonInt(const juce::var& object, const char* key);
juce::String jsonString(const juce::var& object, const char* key);
// An id as text: a text as it is, a whole number as its decimal digits; anything else gives an empty text.
juce::String jsonIdText(const juce::var& object, const char* key);
juce::StringArray jsonStringArray(const juce::var& object, const char* key);

void readUserFields(const juce::var& object, UserSummary& into);
User parseUser(const juce::var& object);
Page<PublicUser> parsePublicUserPage(const juce::var& object);
Taxonomy parseTaxonomy(const juce::var& object);
Tone parseTone(const juce::var& object);
juce::Array<Model> parseModelPage(const juce::var& object);
Page<Tone> parseTonePage(const juce::var& object);
juce::Array<Tone> parseToneArray(const juce::var& object);
Page<Taxonomy> parseTaxonomyPage(const juce::var& object);

// Labels.
const std::map<juce::String, juce::String>& gearLabels();
juce::String formatLabel(const juce::String& key);
juce::String countText(int n, const juce::String& singular, const juce::String& plural);
}
