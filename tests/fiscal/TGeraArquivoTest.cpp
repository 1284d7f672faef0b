/*
 * Checks how a fixed-width text line is built and how it reaches the disk. Slots filled by
 * DefinirCampo, directly or through a RegistroPosicional that lays a record's values onto them,
 * are joined by MontarLinha, and GravarLinha sends the result to an output that takes its final
 * name only at Concluir. Slots keep their values from one line to the next, so the tests depend on
 * which ones were set earlier. The default locale and the line hook are process-wide, and the
 * tests that change them put them back at their end.
 */
#include "fiscal/RegistroPosicional.h"
#include "fiscal/TGeraArquivo.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace kv::fiscal {
namespace {

// A file that can't be opened reads as a marker text, so a missing file is told apart from an
// empty one in the comparisons.
QByteArray conteudoDe(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

TEST(TGeraArquivoTest, LinesAreBuiltFromTheSlotsAsEachRuleAsks)
{
    // A German locale reads "12,50" as twelve and a half too, and so does
    // every other: the comma is the files' own.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* caso;
        QString separador;
        std::function<void(TGeraArquivo&)> definir;
        const char* linha;
    } casos[] = {
        {"the separator in front, between and behind", "|",
         [](TGeraArquivo& g) {
             // After the slot number, the flags select right alignment, number and amount; then
             // come the value and the width. With the amount flag "12,50" becomes 1250 hundredths,
             // while a plain number is rounded to a whole one, so "7,6" gives 8.
             g.DefinirCampo(1, false, false, false, "AB", 2);
             g.DefinirCampo(2, false, false, false, "CD", 2);
         },
         "|AB|CD|"},
        {"side by side without one", "",
         [](TGeraArquivo& g) {
             g.DefinirCampo(1, false, false, false, "AB", 2);
             g.DefinirCampo(2, false, false, false, "CD", 2);
         },
         "ABCD"},
        {"a text cut when set, filled opposite its alignment", "",
         [](TGeraArquivo& g) {
             // Slot 1 keeps "ABCD", slot 2 is padded on the left to "  XY" and slot 3 on the right
             // to "Z  ".
             g.DefinirCampo(1, false, false, false, "ABCDEF", 4);
             g.DefinirCampo(2, true, false, false, "XY", 4);
             g.DefinirCampo(3, false, false, false, "Z", 3);
         },
         "ABCD  XYZ  "},
        {"an amount of -5,00 is zeros", "",
         [](TGeraArquivo& g) { g.DefinirCampo(1, false, true, true, "-5,00", 6); }, "000000"},
        {"an amount 12,50 in hundredths", "",
         [](TGeraArquivo& g) { g.DefinirCampo(1, false, true, true, "12,50", 17); }, "00000000000001250"},
        {"17 digits of 2.500.000.000 hundredths, beyond 32 bits", "",
         [](TGeraArquivo& g) { g.DefinirCampo(1, false, true, true, "00000250000000000", 17); },
         "00000250000000000"},
        {"7,6 in 3 is 008", "",
         [](TGeraArquivo& g) { g.DefinirCampo(1, false, true, false, "7,6", 3); }, "008"},
        {"a blank number is zeros", "",
         [](TGeraArquivo& g) { g.DefinirCampo(1, false, true, false, "  ", 4); }, "0000"},
        {"slots never set add nothing, not even a separator", ";",
         [](TGeraArquivo& g) {
             // Slots are written in number order and the gap between 3 and 40 leaves no trace.
             g.DefinirCampo(3, false, false, false, "A", 1);
             g.DefinirCampo(40, false, true, false, "12", 3);
         },
         ";A;012;"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new generator for each case, since slots left from the one before would show up in the
        // line.
        TGeraArquivo g;
        g.DefinirSeparador(c.separador);
        c.definir(g);
        EXPECT_EQ(g.MontarLinha(), QString::fromUtf8(c.linha));
    }
    QLocale::setDefault(QLocale::system());
}

TEST(TGeraArquivoTest, NumbersThatDoNotFitOrDoNotReadAreRefusedNamingTheField)
{
    TGeraArquivo g;
    try {
        // A plain number too long for its width is refused while being set, before any line is
        // built.
        g.DefinirCampo(1, false, true, false, "12345", 4, "Registro 50, campo Serie");
        FAIL() << "a 5-digit number in 4 was taken";
    } catch (const ErroCampoArquivo& e) {
        EXPECT_EQ(e.mensagem(), "Registro 50, campo Serie: o valor 12345 não cabe em 4 posições.");
    }
    // An amount passes here and is refused only by MontarLinha, so this call stands outside the
    // expectation.
    g.DefinirCampo(2, false, true, true, "123,45", 4);
    EXPECT_THROW(g.MontarLinha(), ErroCampoArquivo) << "12345 hundredths in 4";
    g.DefinirCampo(2, false, true, true, "12.5", 6);
    EXPECT_THROW(g.MontarLinha(), ErroCampoArquivo) << "a point is no decimal separator";
    EXPECT_THROW(g.DefinirCampo(3, false, true, false, "abc", 4), ErroCampoArquivo);
    // Replaces the unreadable "12.5" still in slot 2; otherwise the last expectation would be met
    // by that slot and prove nothing about slot 3.
    g.DefinirCampo(2, false, true, false, "", 3);
    g.DefinirCampo(3, false, true, false, "", 3);
    // Ten digits fit the ten positions, so only the size of the value, above 4294967295, can cause
    // the refusal.
    g.DefinirCampo(3, true, true, false, "9999999999", 10);
    EXPECT_THROW(g.MontarLinha(), ErroCampoArquivo) << "a non-amount number beyond 32 bits";
}

TEST(TGeraArquivoTest, AFieldNotSetAgainIsWrittenAgainAndTheFileIsWholeOrNotThere)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath("SAIDA.TXT");
    {
        QFile velho(nome);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("antigo\r\n");
    }
    {
        auto arquivo = CriarArquivo(nome);
        TGeraArquivo g;
        // Four characters padded to five; the expected bytes further down hold one byte per
        // accented letter, so the width counts characters and not UTF-8 bytes.
        g.DefinirCampo(1, false, false, false, "Ação", 5);
        g.DefinirCampo(2, false, true, false, "1", 2);
        g.GravarLinha(*arquivo);
        // Only slot 2 is set anew; slot 1 must come out again unchanged in the second line.
        g.DefinirCampo(2, false, true, false, "2", 2);
        g.GravarLinha(*arquivo);
        EXPECT_EQ(conteudoDe(nome), "antigo\r\n") << "nothing in place before the file is whole";
        arquivo->Concluir();
        EXPECT_EQ(g.Linhas(), 2);
    }
    EXPECT_EQ(conteudoDe(nome), QByteArray("A\xe7\xe3o 01\r\nA\xe7\xe3o 02\r\n"));

    // One that fails half way leaves the destination as it was.
    ArquivoSaida::antesDaLinhaParaTestes = [](int linha) {
        if (linha == 2)
            throw std::runtime_error("disco cheio");
    };
    {
        // The output goes out of scope without Concluir, which must leave neither a changed
        // destination nor a leftover file beside it.
        auto arquivo = CriarArquivo(nome);
        TGeraArquivo g;
        g.DefinirCampo(1, false, false, false, "X", 1);
        g.GravarLinha(*arquivo);
        EXPECT_THROW(g.GravarLinha(*arquivo), std::runtime_error);
    }
    // The hook is static and would make later tests fail at their second line if left set.
    ArquivoSaida::antesDaLinhaParaTestes = nullptr;
    EXPECT_EQ(conteudoDe(nome), QByteArray("A\xe7\xe3o 01\r\nA\xe7\xe3o 02\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"SAIDA.TXT"}));
    // A missing folder is reported on creation, not at the first line or at Concluir.
    EXPECT_THROW(CriarArquivo(dir.filePath("nao/existe/X.TXT")), std::runtime_error);
}

TEST(TGeraArquivoTest, ARecordTableMustCoverItsLengthWithoutGapsOrOverlaps)
{
    // Each field gives its name, first position counted from 1, width and kind. In the gap case B
    // covers 4 to 5, so the record ends at the right place and only position 3 is uncovered.
    const struct {
        const char* caso;
        QList<CampoRegistro> campos;
        int comprimento;
        bool valido;
    } casos[] = {
        {"contiguous", {{"A", 1, 2, TipoCampo::Texto}, {"B", 3, 3, TipoCampo::Numero}}, 5, true},
        {"a gap", {{"A", 1, 2, TipoCampo::Texto}, {"B", 4, 2, TipoCampo::Numero}}, 5, false},
        {"an overlap", {{"A", 1, 2, TipoCampo::Texto}, {"B", 2, 4, TipoCampo::Numero}}, 5, false},
        {"short of the length", {{"A", 1, 2, TipoCampo::Texto}}, 5, false},
        {"not from 1", {{"A", 2, 4, TipoCampo::Texto}}, 5, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.valido)
            EXPECT_NO_THROW(RegistroPosicional("X", c.campos, c.comprimento));
        else
            EXPECT_THROW(RegistroPosicional("X", c.campos, c.comprimento), std::logic_error);
    }
    // The fields cover 1-5, 6-11, 12-19 and 20-22, which makes the 22 positions.
    const RegistroPosicional r("T", {{"Nome", 1, 5, TipoCampo::Texto},
                                     {"Valor", 6, 6, TipoCampo::Valor},
                                     {"Data", 12, 8, TipoCampo::Data},
                                     {"Qtd", 20, 3, TipoCampo::Numero}},
                               22);
    TGeraArquivo g;
    // Values go in the order of the fields: 12.345 is 1234.5 hundredths, rounded to 001235, and
    // the date is written day, month, year.
    r.Definir(g, {"abc", QVariant::fromValue(Decimal::fromString("12.345")), QDate(2024, 3, 1), 7});
    EXPECT_EQ(g.MontarLinha(), "abc  00123501032024007");
    // Five blanks for the null text, then 6 + 8 + 3 zeros for the negative amount, the null date
    // and the null number.
    r.Definir(g, {QVariant(), QVariant::fromValue(Decimal::fromString("-1")), QVariant(), QVariant()});
    EXPECT_EQ(g.MontarLinha(), "     00000000000000000") << "no date: eight zeros";
    // 10000 is 1000000 hundredths, seven digits for six positions; here Definir itself refuses it,
    // without waiting for MontarLinha.
    EXPECT_THROW(r.Definir(g, {"", QVariant::fromValue(Decimal::fromString("10000")), QDate(), 0}),
                 ErroCampoArquivo);
}

}  // namespace
}  // namespace kv::fiscal
