#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/club/account_requests.h"
#include "net/club/club_records.h"

namespace tavlo {

// Where a club keeps its data: a SQLite file (one machine) or a PostgreSQL database, which several
// tavlo-club processes may share. Everything the club knows lives in the database; a process keeps
// nothing that another process would need. Texts are UTF-8 here; the scripts check them before
// they reach the store.
struct StoreOptions {
  QString SqliteFile;   // used when PostgresUrl is empty
  QString PostgresUrl;  // postgresql://user:password@host:port/database; missing parts come from PG* variables
  // SQLite: a commit does not copy the write-ahead log back into the database file (which waits
  // for the disk); another connection calls Checkpoint() regularly instead.
  bool CheckpointElsewhere = false;
};

// One table seat of the tournament lobby.
struct SeatRow {
  int Table = 0, Seat = 0;
  TZanClient Player;  // Nick "X" while free
};

class ClubStore {
 public:
  ClubStore();
  ~ClubStore();
  ClubStore(const ClubStore&) = delete;
  ClubStore& operator=(const ClubStore&) = delete;

  // Opens the database and brings its schema to the current version; false with a message.
  bool Open(const StoreOptions& options, QString* error);
  int SchemaVersion();
  // SQLite: copies what the write-ahead log holds into the database file as far as no reader
  // still needs it, without waiting for readers or writers. Nothing to do on PostgreSQL.
  bool Checkpoint();

  // Accounts. The account record is kept without its password; PasswordHash gives the stored hash.
  enum class Created { Done, Taken, Failed };
  Created CreateAccount(const TZanUser& user, const std::string& passwordHash);
  std::optional<std::string> PasswordHash(const std::string& nick);
  std::optional<TZanUser> Account(const std::string& nick);
  std::optional<std::int64_t> MemberCount();
  std::optional<std::int64_t> Balance(const std::string& nick);
  // Takes `amount` (> 0) away unless the balance would fall below zero.
  bool SpendZans(const std::string& nick, std::int64_t amount);
  TransferResult Transfer(const std::string& from, const std::string& to, std::int64_t amount);

  // The operator's commands. Nicks are matched without regard to case, as the club compares them.
  // A refill paid outside the program: adds `amount` (> 0); the new balance, nothing when no such
  // member or when the balance would pass 2^31 - 1.
  std::optional<std::int64_t> CreditZans(const std::string& nick, std::int64_t amount);
  // Every member, by nick: nick, city, country, registration date and balance (R04).
  std::optional<std::vector<TZanUser>> Members();
  // A new password hash for a member who lost the password; false when no such member.
  bool SetPasswordHash(const std::string& nick, const std::string& passwordHash);

  std::optional<TInfo14> Profile(const std::string& nick);
  bool SaveProfile(const std::string& nick, const TInfo14& info);
  std::optional<TZanGame> GameRecord(const std::string& nick);  // zeros for an account without games
  bool SaveGameRecord(const std::string& nick, const TZanGame& game);
  std::optional<std::vector<TZanTop10>> ClubTopTen();
  std::optional<std::int64_t> RatingPlace(double rating);

  bool SavePhoto(const std::string& nick, const QByteArray& jpeg);
  std::optional<QByteArray> Photo(const std::string& nick);

  // Repeated wrong passwords from one address for one nick: from the fifth on, the next attempt is
  // not even checked for 30 seconds, doubling with each further failure (up to 16 minutes).
  // `failures` tells how many wrong passwords are on record.
  bool LoginBlocked(const QString& address, const std::string& nick, std::int64_t now, int* failures);
  void NoteLoginFailure(const QString& address, const std::string& nick, std::int64_t now);
  void ClearLoginFailures(const QString& address, const std::string& nick);

  // World tables and the chat. Rows come best (or newest) first, with their places.
  std::optional<std::vector<TZanRecord>> WorldTop(int gid);
  std::optional<std::vector<TZanRecord>> WorldAround(int gid, const std::string& nick, const std::string& city);
  std::optional<std::int64_t> WorldCount(int gid);
  // Stores a row and gives its place; in the chat the service numbers the message (row.Score is
  // replaced) and the place is that number. `bonusNick`: an account whose top-ten place earns Zans
  // once per completed cycle.
  std::optional<std::int64_t> SubmitWorldRow(TZanRecord row, const std::string& bonusNick = {});

  // Global statistics.
  std::optional<TZanStat> Stats(int gid);
  bool AddStats(int gid, std::int64_t starts, std::int64_t uniqueStarts, std::int64_t likes,
                const std::string& likeNick, const std::array<std::int64_t, 12>& x);

  // The tournament lobby: ten tables of four seats, and the players' tournament results.
  std::optional<std::vector<SeatRow>> Seats();
  // 0 done, 2 the seat is held or not next in line, 1 failure.
  int TakeSeat(int table, int seat, const TZanClient& player);
  int LeaveSeat(int table, int seat, const std::string& nick);
  int ClearSeat(int table, int seat);
  std::optional<TZanClient> Seat(int table, int seat);
  std::optional<TZanClient> TourPlayer(const std::string& nick);
  std::optional<std::vector<TZanClient>> TourTop(char measure);
  std::optional<std::int64_t> TourPlace(char measure, std::int64_t value);
  // A finished tournament game, all or nothing: each player's score grows by the result of its
  // side (places 1 and 2 get `placeOneResult`, places 3 and 4 its negation), games by one, and
  // the rating becomes the rounded average result per game. The table's four seats are freed.
  bool RecordTourGame(int table, const std::array<TZanClient, 4>& byPlace, std::int32_t placeOneResult);
  // Frees all four seats of a table (a game that ended early).
  bool FreeTable(int table);

 private:
  bool Migrate(QString* error);
  QSqlDatabase db_;
  QString connection_;
  bool postgres_ = false;
  std::mutex* writeGate_ = nullptr;  // SQLite: the write turn shared by this process's connections
};

}  // namespace tavlo
