// The changes an address names (the page's web/app/LinkChanges): each word's
// text read as the snapshot tool reads the option of the same meaning, the
// words that do not read named and the rest kept in order, and changes
// written into an address read back as the very changes.
#include "web/app/LinkChanges.h"

#include "support/QueryPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LinkChanges, EachWordReadsAsItsOption)
{
    const LinkChangesRead read = ReadLinkChanges(
        ReadLink(QueryPairs("tauschen=19&aendern=20:3,1.1,-1e-3&aus=%2B21&aendern=0:1")).changes);
    EXPECT_EQ(read.changes, (std::vector<ListedChange>{{ListedChange::Swap, 19, {}},
                                                       {ListedChange::Change, 20, {3, 1.1, -0.001}},
                                                       {ListedChange::Drop, 21, {}},
                                                       {ListedChange::Change, 0, {1}}}));
    EXPECT_EQ(read.shown, (std::vector<std::string>{"tauschen=19", "aendern=20:3,1.1,-1e-3", "aus=+21", "aendern=0:1"}));
    EXPECT_TRUE(read.unread.empty());
}

TEST(LinkChanges, WordsThatDoNotReadAreNamedTheRestKept)
{
    const char* bad[] = {"aendern=20",      "aendern=20:",     "aendern=x:1", "aendern=20:1,,2", "aendern=20:1, 2",
                         "aendern=20:1e999", "aus",            "aus=3000000000", "aus=2.5",     "tauschen=a",
                         "tauschen=20:1"};
    for (const char* word : bad) {
        const LinkChangesRead read =
            ReadLinkChanges(ReadLink(QueryPairs(std::string("aus=6&") + word + "&tauschen=8")).changes);
        EXPECT_EQ(read.unread, std::vector<std::string>{word}) << word;
        EXPECT_EQ(read.changes, (std::vector<ListedChange>{{ListedChange::Drop, 6, {}}, {ListedChange::Swap, 8, {}}}))
            << word;
    }
    // A long one is named short; a long list of arguments reads whole.
    std::string many = "20:1";
    while (many.size() < 10000) many += ",1.5";
    const LinkChangesRead read =
        ReadLinkChanges({{LinkWord::Change, many}, {LinkWord::Swap, std::string(10000, '9')}});
    ASSERT_EQ(read.changes.size(), 1u);
    EXPECT_EQ(read.changes[0].args.size(), (many.size() - 3) / 4 + 1);
    EXPECT_EQ(read.unread, std::vector<std::string>{"tauschen=" + std::string(51, '9') + "..."});
}

// Changes -> address -> changes.
TEST(LinkChanges, WrittenIntoAnAddressTheyReadBackTheSame)
{
    const std::vector<ListedChange> changes = {{ListedChange::Change, 20, {3, 1.1, 1e38}},
                                               {ListedChange::Drop, 21, {}},
                                               {ListedChange::Swap, 19, {}},
                                               {ListedChange::Change, 5, {-0.1, 1e-300, 0.1 + 0.2, 4}},
                                               {ListedChange::Swap, 19, {}}};
    LinkState state = LinkStateOf(TDemoState());
    state.changes = LinkChangesOf(changes);
    const std::string query = LinkQuery(state);
    EXPECT_NE(query.find("&aendern=20:3,1.1,1e%2B38&aus=21&tauschen=19&aendern=5:-0.1,1e-300,"
                         "0.30000000000000004,4&tauschen=19"),
              std::string::npos)
        << query;
    const LinkChangesRead read = ReadLinkChanges(ReadLink(QueryPairs(query)).changes);
    EXPECT_EQ(read.changes, changes);
    EXPECT_TRUE(read.unread.empty());
}
