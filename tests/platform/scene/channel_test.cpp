/*
 * Checks the order in which a channel runs its handlers, what happens when handlers come and go
 * during a publication, and how queries and grouped subscriptions behave. Owners write each call
 * of A or B to a log they share, so comparing the log with an expected list checks both which
 * handlers ran and in what order. Most rules are rows of one table, run on a fresh channel;
 * queries are judged by the value returned, and grouped subscriptions by counting handlers.
 */
#include "platform/scene/channel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vg {
namespace {

// Handlers append "<owner>.<method>" to a shared log and may run an extra action.
struct Owner {
  std::string name;
  // Not owned, and written without a null check: the log must outlive the calls.
  std::vector<std::string>* log;
  // Runs after A has logged itself, so A's entry precedes whatever the action causes. Left empty
  // it is skipped, as calling an empty std::function throws.
  std::function<void()> duringA = {};
  void A(int) {
    log->push_back(name + ".A");
    if (duringA) duringA();
  }
  void B(int) { log->push_back(name + ".B"); }
  // The length of the name tells which provider answered.
  int Answer() { return static_cast<int>(name.size()); }
};

TEST(ChannelRules, Table) {
  struct Case {
    const char* rule;
    std::function<void(Channel<void(int)>&, Owner&, Owner&)> act;  // publishes what it checks
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"subscribing twice runs twice, in order",
       [](auto& ch, Owner& x, Owner& y) {
         // The word template is required because ch has a deduced type inside a generic lambda.
         ch.template Subscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::B>(&y);
         ch.template Subscribe<&Owner::A>(&x);
         ch.Publish(1);
       },
       {"x.A", "y.B", "x.A"}},
      {"unsubscribe removes the last occurrence",
       [](auto& ch, Owner& x, Owner& y) {
         ch.template Subscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::B>(&y);
         ch.template Subscribe<&Owner::A>(&x);
         // Removes the third entry, not the first. Had the first gone, the log would read y.B,
         // x.A, x.B.
         ch.template Unsubscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::B>(&x);
         ch.Publish(1);
       },
       {"x.A", "y.B", "x.B"}},
      {"identity is owner and method: another owner or method is not removed",
       [](auto& ch, Owner& x, Owner& y) {
         ch.template Subscribe<&Owner::A>(&x);
         // Neither this nor the next call matches a subscription, and both leave the list as it
         // was.
         ch.template Unsubscribe<&Owner::A>(&y);
         ch.template Unsubscribe<&Owner::B>(&x);
         ch.Publish(1);
       },
       {"x.A"}},
      {"a handler subscribed during a publication runs from the next one",
       [](auto& ch, Owner& x, Owner& y) {
         x.duringA = [&ch, &y] { ch.template Subscribe<&Owner::B>(&y); };
         ch.template Subscribe<&Owner::A>(&x);
         ch.Publish(1);
         // Without this the second publication would subscribe y.B once more.
         x.duringA = nullptr;
         // A divider in the log, to tell the two publications apart.
         x.log->push_back("|");
         ch.Publish(2);
       },
       {"x.A", "|", "x.A", "y.B"}},
      {"a handler removed by an earlier handler of the same publication is skipped",
       [](auto& ch, Owner& x, Owner& y) {
         // y.B is still ahead in the running publication when x.A removes it.
         x.duringA = [&ch, &y] { ch.template Unsubscribe<&Owner::B>(&y); };
         ch.template Subscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::B>(&y);
         ch.Publish(1);
       },
       {"x.A"}},
      {"removing and re-adding mid-publication runs the new one next time only",
       [](auto& ch, Owner& x, Owner& y) {
         // The list looks the same afterwards, but the y.B now in it is a new subscription, so the
         // running publication passes it over.
         x.duringA = [&ch, &y] {
           ch.template Unsubscribe<&Owner::B>(&y);
           ch.template Subscribe<&Owner::B>(&y);
         };
         ch.template Subscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::B>(&y);
         ch.Publish(1);
       },
       {"x.A"}},
      {"a handler that removes itself and the rest of a duplicate pair",
       [](auto& ch, Owner& x, Owner&) {
         // Each run of A removes one x.A. The first publication leaves one, the second leaves
         // none, and the third logs nothing.
         x.duringA = [&ch, &x] { ch.template Unsubscribe<&Owner::A>(&x); };
         ch.template Subscribe<&Owner::A>(&x);
         ch.template Subscribe<&Owner::A>(&x);
         ch.Publish(1);  // the first call removes the last occurrence: the second is skipped
         x.log->push_back("|");
         ch.Publish(2);  // one left; it removes itself
         ch.Publish(3);
       },
       {"x.A", "|", "x.A"}},
      {"an empty channel does nothing", [](auto& ch, Owner&, Owner&) { ch.Publish(1); }, {}},
  };
  for (const Case& c : cases) {
    // Log, owners and channel are made anew for each row, so no subscription or action carries
    // over.
    std::vector<std::string> log;
    Owner x{"x", &log}, y{"y", &log};
    Channel<void(int)> channel;
    c.act(channel, x, y);
    EXPECT_EQ(log, c.expected) << c.rule;
  }
}

TEST(ChannelRules, QueriesReturnTheLastProvidersValueOrTheFallback) {
  std::vector<std::string> log;
  Owner shortName{"ab", &log}, longName{"abcde", &log};
  Channel<int()> query;
  EXPECT_EQ(query.AskOr(-1), -1);
  // With no provider, Ask gives a zero value where AskOr gives the caller's fallback.
  EXPECT_EQ(query.Ask(), 0);
  query.Subscribe<&Owner::Answer>(&longName);
  query.Subscribe<&Owner::Answer>(&shortName);
  // "ab" subscribed last, so its 2 wins over the 5 of "abcde", which returns once "ab" is removed.
  EXPECT_EQ(query.Ask(), 2);
  query.Unsubscribe<&Owner::Answer>(&shortName);
  EXPECT_EQ(query.AskOr(-1), 5);
}

TEST(ChannelRules, DoNothingDefaultStaysFirstAndCounts) {
  std::vector<std::string> log;
  Owner x{"x", &log};
  Channel<void(int)> channel;
  channel.SubscribeDoNothing();
  channel.Subscribe<&Owner::A>(&x);
  channel.Unsubscribe<&Owner::A>(&x);
  // The one left is the do-nothing handler: it counts as a handler, yet publishing to it logs
  // nothing.
  EXPECT_EQ(channel.HandlerCount(), 1u);
  channel.Publish(1);
  EXPECT_TRUE(log.empty());
}

TEST(Subscriptions, ClearUndoesExactlyWhatWasAdded) {
  std::vector<std::string> log;
  Owner x{"x", &log};
  Channel<void(int)> a, b;
  a.Subscribe<&Owner::A>(&x);  // made outside: must survive
  {
    Subscriptions subs;
    // Same owner and method as the subscription made outside, so only the count can tell the two
    // apart.
    subs.Add<&Owner::A>(a, &x);
    subs.Add<&Owner::B>(b, &x);
    EXPECT_EQ(a.CountOf<&Owner::A>(&x), 2u);
    subs.Clear();
    EXPECT_EQ(subs.Count(), 0u);
  }
  // Read after subs has also been destroyed: neither Clear nor the end of its scope may take the
  // outside subscription.
  EXPECT_EQ(a.CountOf<&Owner::A>(&x), 1u);
  EXPECT_FALSE(b.HasHandlers());
}

}  // namespace
}  // namespace vg
