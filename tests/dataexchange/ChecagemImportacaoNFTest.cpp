/*
 * Checks the examination of one import line at a time, without a database. A line can end in three
 * ways: a blank required field comes back as a failure in the result, a blank optional one as a
 * note in its details, and a value or record type that cannot be read throws an error naming the
 * place. The helpers build a line from text, and each case spoils one thing in a line that is
 * otherwise accepted.
 */
#include "dataexchange/ChecagemImportacaoNF.h"

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

// The text goes through the importer's own splitter, so the lines follow the same rules for
// trimming and quotes. numero is free to choose and turns up in the messages.
LinhaImportacaoNF linhaNF(int numero, const QString& texto)
{
    return {numero, DividirLinhaImportacao(texto)};
}

// A client line with every field filled but the ones given blank.
QString cliente(const QList<int>& vazios = {})
{
    // There are 23 fields, so the indexes in vazios must lie between 0 and 22. Index 0 is the
    // record type, and clearing index 3 empties the name.
    QStringList f{"20", "1", "012345678000199", "CLIENTE LTDA", "CLIENTE LTDA", "CLIENTE", "RUA A", "10", "SALA 1",
                  "CENTRO", "CAMPINAS", "3509502", "SP", "13000000", "BRASIL", "1933334444", "1933335555",
                  "1933336666", "123456789", "987654321", "555", "SUF1", "a@b.com"};
    for (int v : vazios)
        f[v].clear();
    return f.join('|');
}

TEST(ChecagemImportacaoNFTest, RequiredFieldsFailOptionalOnesAreNotedAndTheCheckEndsAtTheFirstBlank)
{
    // "Nome" (field 3, position 4) blank on line 3.
    ResultadoChecagemNF r = ChecarLinhaImportacaoNF(linhaNF(3, cliente({3})));
    ASSERT_TRUE(r.falha.has_value());
    EXPECT_EQ(r.falha->tipoMensagem, 1);
    EXPECT_EQ(r.falha->campo, "Nome");
    EXPECT_EQ(r.falha->linha, 3);
    EXPECT_EQ(r.falha->tipo, 20);
    EXPECT_EQ(r.falha->posicao, 4);
    EXPECT_EQ(r.falha->cadastro, "Cliente");

    // A blank optional field is noted, and the blank required one after it goes unchecked.
    r = ChecarLinhaImportacaoNF(linhaNF(5, cliente({8, 9})));
    // Index 8 is the complement and index 9 the district. Only the first is reported, as position
    // 9, because these results count positions from one.
    EXPECT_FALSE(r.falha.has_value());
    EXPECT_EQ(r.detalhes, QStringList({"Complemento na linha 5 do tipo de registro 20 na posição 9 cadastro de Cliente"}));

    r = ChecarLinhaImportacaoNF(linhaNF(2, cliente()));
    EXPECT_FALSE(r.falha.has_value());
    EXPECT_TRUE(r.detalhes.isEmpty());
}

// A record type that is not one of the file's, or not a number at all, is
// refused naming the line: read as 0 it would be passed over.
TEST(ChecagemImportacaoNFTest, ARecordTypeTheFileDoesNotDefineIsRefusedNamingTheLine)
{
    // Each text fails in its own way: an unused number, digits followed by a letter, zero, a
    // negative number and no number at all.
    for (const char* tipo : {"77", "3E", "0", "-33", "x"}) {
        SCOPED_TRACE(tipo);
        try {
            ChecarLinhaImportacaoNF(linhaNF(9, QString::fromLatin1(tipo) + "|000000123/2|00015000||||10112024"));
            ADD_FAILURE() << "accepted";
        } catch (const ErroImportacaoNF& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8("Tipo de registro \"%1\" desconhecido. Linha: 9. Posição: 0. "
                                                      "Campo: Tipo de registro.")
                                        .arg(QString::fromLatin1(tipo)));
        }
    }
    // A leading zero does no harm: "033" is read as type 33.
    EXPECT_FALSE(ChecarLinhaImportacaoNF(linhaNF(9, "033|000000123/2|00015000||||10112024")).falha.has_value());
}

TEST(ChecagemImportacaoNFTest, ValuesKindsAndFieldCountsAreReadBeforeAnyWrite)
{
    // In the refusals for this line, positions equal the index in the split line, with the type at
    // 0: the issue date is 7 and the net weight 20. The client line counts from one, so its kind,
    // at index 1, is position 2.
    const QString header = "30|1|5102|1|000000123|AV|001|15032024||1|1|1|||||||||001500|002000";
    EXPECT_FALSE(ChecarLinhaImportacaoNF(linhaNF(4, header)).falha.has_value())
        << "adjacent separators keep every later field in its place";
    // Each replacement touches a text that occurs once in its line, so exactly one field goes
    // wrong. trecho is the part of the message that must name it.
    const struct {
        const char* caso;
        QString linha;
        const char* trecho;
    } recusas[] = {
        {"a date that is none", QString(header).replace("15032024", "31022024"), "Posição: 7. Campo: Data de emissão."},
        {"Tipo outside 0/1", QString(header).replace("||1|1|1|", "||5|1|1|"), "Posição: 9. Campo: Tipo."},
        {"Transporte outside 1-4", QString(header).replace("||1|1|1|", "||1|7|1|"), "Posição: 10. Campo: Transporte."},
        {"a weight with a comma", QString(header).replace("001500", "15,00"), "Posição: 20. Campo: Líquido."},
        {"a client of kind 4", cliente().replace("20|1|", "20|4|"), "Posição: 2. Campo: Tipo do Cadastro."},
        {"a client line short of fields", "20|1|0123|X", "Tipo de registro: 20."},
        {"a seller's commission not a number", "22|7|ANA|123|abc", "Campo: Comissão."},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.caso);
        try {
            ChecarLinhaImportacaoNF(linhaNF(12, c.linha));
            // ADD_FAILURE notes the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const ErroImportacaoNF& e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.trecho))) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains("Linha: 12.")) << e.mensagem().toStdString();
        }
    }
}

}  // namespace
}  // namespace kv::dataexchange
