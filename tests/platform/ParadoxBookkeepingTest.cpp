#include "platform/ParadoxWriteSet.h"
#include "support/PxDump.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A table keeps its rows' order, its locate hashes, the highest AutoInc value
// and its savepoints up to date from one post to the next. Each step of a
// sequence is checked against a plain list of rows that is rebuilt and
// searched whole every time.
namespace kv::paradox {
namespace {

struct Linha {
    QString conta;  // the key of the keyed table; empty in the other
    QString grupo;
    double valor = 0;
    int seq = 0;  // the other table's AutoInc
};

struct Estado {
    std::vector<Linha> chave;  // in key order
    std::vector<Linha> livre;  // as added
};

// One step: a row of the keyed table by its key, or of the other by group.
struct Passo {
    char op;
    QString a;
    QString b = {};
    double v = 0;
};

class ParadoxBookkeepingTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ParadoxTable k(dir_.path(), "K");
        k.setFieldDefs({{"Conta", FieldType::Alpha, 6, false},
                        {"Grupo", FieldType::Alpha, 3, false},
                        {"Valor", FieldType::Number, 0, false}});
        k.createTable(1);
        k.addIndex(IndexDef{"PorGrupo", {"Grupo"}, false, false});
        ParadoxTable u(dir_.path(), "U");
        u.setFieldDefs({{"Seq", FieldType::AutoInc, 0, false},
                        {"Grupo", FieldType::Alpha, 3, false},
                        {"Valor", FieldType::Number, 0, false}});
        u.createTable(0);
    }

    // The keyed table's rows in the order the table shows them.
    std::vector<Linha> vista(const Estado& e) const
    {
        std::vector<Linha> v = e.chave;
        if (GetParam())
            std::stable_sort(v.begin(), v.end(), [](const Linha& x, const Linha& y) { return x.grupo < y.grupo; });
        return v;
    }

    static int primeiro(const std::vector<Linha>& v, const std::function<bool(const Linha&)>& igual)
    {
        for (int i = 0; i < int(v.size()); ++i)
            if (igual(v[std::size_t(i)]))
                return i;
        return -1;
    }

    void conferir(ParadoxTable& k, ParadoxTable& u, const Estado& e, const QString& onde)
    {
        const std::string w = onde.toStdString();
        const std::vector<Linha> v = vista(e);
        ASSERT_EQ(k.recordCount(), int(v.size())) << w;
        ASSERT_EQ(u.recordCount(), int(e.livre.size())) << w;
        for (const char* nome : {"g1", "g2", "g3", "G1", "g9"}) {
            const QString g = QString::fromLatin1(nome);
            const int at = primeiro(v, [&](const Linha& l) { return l.grupo == g; });
            EXPECT_EQ(k.locate({"Grupo"}, {g}), at >= 0) << w << " grupo " << nome;
            if (at >= 0) {
                EXPECT_EQ(k.recNo(), at + 1) << w << " grupo " << nome;
            }
            const int ci =
                primeiro(v, [&](const Linha& l) { return l.grupo.compare(g, Qt::CaseInsensitive) == 0; });
            EXPECT_EQ(k.locate({"Grupo"}, {g}, true), ci >= 0) << w;
            if (ci >= 0) {
                EXPECT_EQ(k.recNo(), ci + 1) << w << " grupo ci " << nome;
            }
            const int livre = primeiro(e.livre, [&](const Linha& l) { return l.grupo == g; });
            EXPECT_EQ(u.locate({"Grupo"}, {g}), livre >= 0) << w;
            if (livre >= 0) {
                EXPECT_EQ(u.recNo(), livre + 1) << w;
                EXPECT_EQ(u.value("Seq").toInt(), e.livre[std::size_t(livre)].seq) << w;
            }
        }
        for (const char* nome : {"A1", "A2", "A3", "A4", "A5", "B1", "B2", "Z9"}) {
            const QString c = QString::fromLatin1(nome);
            const int at = primeiro(v, [&](const Linha& l) { return l.conta == c; });
            EXPECT_EQ(k.locate({"Conta", "Grupo"}, {c, at >= 0 ? v[std::size_t(at)].grupo : "g1"}), at >= 0)
                << w << " conta " << nome;
            EXPECT_EQ(k.locate({"Conta"}, {c}), at >= 0) << w << " conta " << nome;
            if (at < 0)
                continue;
            EXPECT_EQ(k.recNo(), at + 1) << w << " conta " << nome;
            EXPECT_DOUBLE_EQ(k.value("Valor").toDouble(), v[std::size_t(at)].valor) << w;
            if (!GetParam()) {
                k.first();
                EXPECT_TRUE(k.findKey({c})) << w;
                EXPECT_EQ(k.recNo(), at + 1) << w;
            }
        }
    }

    void conferirArquivos(const Estado& e, const QString& onde)
    {
        const std::string w = onde.toStdString();
        QStringList contas, grupos, seqs;
        for (const Linha& l : e.chave)
            contas << l.conta, grupos << l.grupo;
        for (const Linha& l : e.livre)
            seqs << QString::number(l.seq);
        const test::PxDump k = test::pxdump(resolveFile(dir_.path(), "K.db"));
        EXPECT_EQ(k.column("Conta"), contas) << w;
        EXPECT_EQ(k.column("Grupo"), grupos) << w;
        EXPECT_EQ(test::pxdump(resolveFile(dir_.path(), "U.db")).column("Seq"), seqs) << w;
    }

    QTemporaryDir dir_;
};

TEST_P(ParadoxBookkeepingTest, LocatesKeysPositionsAndFilesFollowEveryStepAsARebuildWouldGiveThem)
{
    // Appends at the end and in the middle, edits that keep or move the row,
    // a key already taken, deletes of the first and the last row of a group,
    // AutoInc values after deletes and edits, nested savepoints released and
    // rolled back, flushes between them.
    const std::vector<Passo> passos = {
        {'A', "A2", "g1", 1}, {'A', "A4", "g2", 2}, {'u', "", "g1"}, {'u', "", "g2"},
        {'A', "A5", "g1", 3}, {'V', "A2", "", 10},  {'F', ""},        {'S', ""},
        {'A', "A1", "g2", 4}, {'A', "A3", "G1", 5}, {'V', "A4", "", 20}, {'G', "A2", "g3"},
        {'u', "", "G1"},      {'x', "g2"},          {'u', "", "g2"},  {'S', ""},
        {'K', "A3", "B1"},    {'K', "A1", "A5"},    {'D', "A5"},      {'e', "g1", "g3"},
        {'V', "B1", "", 7},   {'B', "", "", 2},     {'G', "A4", "g1"}, {'x', "g2"},
        {'e', "g1", "g2"},    {'R', ""},            {'S', ""},            {'A', "B2", "g1", 9}, {'D', "A2"},
        {'u', "", "g9"},      {'B', "", "", 1},     {'V', "A4", "", 6}, {'S', ""},
        {'u', "", "g1"},      {'D', "A5"},          {'R', ""},        {'F', ""},
        {'S', ""},            {'A', "A1", "g2", 1}, {'B', "", "", 0}, {'A', "B1", "g3", 2},
        {'G', "A4", "g2"},    {'x', "g1"},          {'u', "", "g1"},  {'F', ""},
    };

    ParadoxTable k(dir_.path(), "K"), u(dir_.path(), "U");
    k.setExclusive(true);
    u.setExclusive(true);
    if (GetParam())
        k.setIndexName("PorGrupo");
    k.open();
    u.open();
    ParadoxWriteSet set;
    set.add(k);
    set.add(u);
    Estado e;
    std::vector<Estado> salvos = {e};  // the state at each savepoint of the set
    auto ondeChave = [&](const QString& c) {
        return std::find_if(e.chave.begin(), e.chave.end(), [&](const Linha& l) { return l.conta == c; });
    };
    auto ondeLivre = [&](const QString& g) {
        return std::find_if(e.livre.begin(), e.livre.end(), [&](const Linha& l) { return l.grupo == g; });
    };
    auto ordenar = [&] {
        std::stable_sort(e.chave.begin(), e.chave.end(),
                         [](const Linha& x, const Linha& y) { return x.conta < y.conta; });
    };
    for (std::size_t i = 0; i < passos.size(); ++i) {
        const Passo& p = passos[i];
        const QString onde = QStringLiteral("step %1 '%2' %3").arg(i).arg(p.op).arg(p.a);
        switch (p.op) {
        case 'A':
            k.append();
            k.setValue("Conta", p.a);
            k.setValue("Grupo", p.b);
            k.setValue("Valor", p.v);
            k.post();
            e.chave.push_back({p.a, p.b, p.v, 0});
            ordenar();
            break;
        case 'V':
        case 'G':
        case 'K':
            ASSERT_TRUE(k.locate({"Conta"}, {p.a})) << onde.toStdString();
            k.edit();
            if (p.op == 'V')
                k.setValue("Valor", p.v), ondeChave(p.a)->valor = p.v;
            else if (p.op == 'G')
                k.setValue("Grupo", p.b), ondeChave(p.a)->grupo = p.b;
            else
                k.setValue("Conta", p.b);
            if (p.op == 'K' && ondeChave(p.b) != e.chave.end()) {
                EXPECT_THROW(k.post(), ParadoxError) << onde.toStdString();
                k.cancel();
                break;
            }
            k.post();
            if (p.op == 'K')
                ondeChave(p.a)->conta = p.b, ordenar();
            break;
        case 'D':
            ASSERT_TRUE(k.locate({"Conta"}, {p.a})) << onde.toStdString();
            k.deleteRecord();
            e.chave.erase(ondeChave(p.a));
            break;
        case 'u': {
            int seq = 0;
            for (const Linha& l : e.livre)
                seq = std::max(seq, l.seq);
            u.append();
            u.setValue("Grupo", p.b);
            u.setValue("Valor", p.v);
            u.post();
            e.livre.push_back({{}, p.b, p.v, seq + 1});
            break;
        }
        case 'e':
            ASSERT_TRUE(u.locate({"Grupo"}, {p.a})) << onde.toStdString();
            u.edit();
            u.setValue("Grupo", p.b);
            u.post();
            ondeLivre(p.a)->grupo = p.b;
            break;
        case 'x':
            ASSERT_TRUE(u.locate({"Grupo"}, {p.a})) << onde.toStdString();
            u.deleteRecord();
            e.livre.erase(ondeLivre(p.a));
            break;
        case 'S':
            EXPECT_EQ(set.savepoint(), int(salvos.size())) << onde.toStdString();
            salvos.push_back(e);
            break;
        case 'R':
            set.release(int(salvos.size()) - 1);
            salvos.pop_back();
            break;
        case 'B':
            set.rollbackTo(int(p.v));
            salvos.resize(std::size_t(p.v) + 1);
            e = salvos.back();
            break;
        case 'F':
            set.flush();
            salvos = {e};
            conferirArquivos(e, onde);
            break;
        }
        conferir(k, u, e, onde);
        if (HasFatalFailure())
            return;
    }
    // Read again from the files, the tables show the same.
    set.flush();
    k.close();
    u.close();
    k.open();
    u.open();
    conferir(k, u, e, QStringLiteral("read again"));
    conferirArquivos(e, QStringLiteral("read again"));
}

INSTANTIATE_TEST_SUITE_P(Orders, ParadoxBookkeepingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BySecondaryIndex" : "ByKey"; });

}  // namespace
}  // namespace kv::paradox
