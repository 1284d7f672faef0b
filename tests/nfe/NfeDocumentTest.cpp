/*
 * Exercises the in-memory NF-e document directly, without a database or a form. Assigning to a
 * field runs that field's own rule, which stores the text as given, replaces a missing value or
 * throws ENfeVazio. Further tests cover the lists that own items, instalments and references, and
 * the parsing of values that some of those rules build on.
 */
#include "nfe/NfeExceptions.h"
#include "nfe/TKvNFe.h"
#include "nfe/TNfeUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::nfe {
namespace {

// Assigning a refused value raises ENfeVazio with the text given and keeps
// what the field held.
struct Recusa {
    const char* campo;
    // Picks the field under test from objects made anew for each case. The lambdas spell out the
    // reference return type, because without it they would return a copy and the assignment would
    // miss the document.
    std::function<NfeCampo&(TKvNFe&, TNFeDadosDoItem&)> alvo;
    const char* valor;
    const char16_t* mensagem;
};

TEST(NfeDocument, RefusedValuesRaiseTheirMessageAndKeepTheField)
{
    const Recusa casos[] = {
        {"xNome blanks", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.Emitente.xNome; }, "   ",
         u"Nome do Emitente vazio"},
        {"issuer CEP of 7 digits", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.Emitente.CEP; },
         "0100100", u"CEP Emitente inválido"},
        {"issuer CEP empty", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.Emitente.CEP; }, "",
         u"CEP Emitente vazio"},
        {"recipient CEP of 9 digits",
         [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.Destinatario.CEP; }, "010010001",
         u"CEP Destinatário inválido"},
        {"NCM of 6 digits", [](TKvNFe&, TNFeDadosDoItem& i) -> NfeCampo& { return i.NCM; }, "847130",
         u"NCM do Item inválido"},
        {"NCM empty", [](TKvNFe&, TNFeDadosDoItem& i) -> NfeCampo& { return i.NCM; }, " ", u"NCM do Item vazio"},
        {"cUF empty", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.DadosNF.cUF; }, "",
         u"Código do município do emitente vazio"},
        {"serie empty", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.DadosNF.serie; }, "",
         u"Série da nota fiscal"},
        {"modFrete empty", [](TKvNFe& n, TNFeDadosDoItem&) -> NfeCampo& { return n.Transporte.modFrete; }, "",
         u"Modalidade do Frete vazio"},
        {"CSOSN empty", [](TKvNFe&, TNFeDadosDoItem& i) -> NfeCampo& { return i.CSOSN; }, "",
         u"Tributação do Item vazio"},
    };
    for (const Recusa& c : casos) {
        TKvNFe nfe;
        TNFeDadosDoItem item;
        NfeCampo& campo = c.alvo(nfe, item);
        campo = "01001000";  // a value every rule accepts
        try {
            campo = c.valor;
            // Reached only when the assignment did not throw. ADD_FAILURE records this and goes
            // on, so the remaining cases still run.
            ADD_FAILURE() << c.campo << ": accepted";
        } catch (const ENfeVazio& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf16(c.mensagem)) << c.campo;
            // The exception carries the refused text unchanged, so three blanks come back as three
            // blanks.
            EXPECT_EQ(e.Valor, QString::fromUtf8(c.valor)) << c.campo;
        }
        // Checked after the catch, so a field that took the new text before throwing would be
        // noticed.
        EXPECT_EQ(campo.texto(), QStringLiteral("01001000")) << c.campo << ": the field changed";
    }
}

TEST(NfeDocument, AcceptedValuesAreStoredAsGiven)
{
    TKvNFe nfe;
    TNFeDadosDoItem item;
    // The rule counts digits and not characters: this text has nine characters but eight digits,
    // while the nine digits of "010010001" are refused above.
    nfe.Emitente.CEP = "01001-000";
    EXPECT_EQ(nfe.Emitente.CEP.texto(), "01001-000");
    item.NCM = "8471.30.12";
    EXPECT_EQ(item.NCM.texto(), "8471.30.12");
    nfe.Destinatario.IE = "";
    EXPECT_EQ(nfe.Destinatario.IE.texto(), "");
    nfe.Emitente.xCpl = "  SALA 3 ";
    EXPECT_EQ(nfe.Emitente.xCpl.texto(), "  SALA 3 ");

    const struct {
        const char* dado;
        const char* vICMSOp;
        const char* vOutro;
    } casos[] = {
        {"", "0.00", ""},
        {"   ", "0.00", ""},
        {"0.00", "0.00", ""},
        {"15.50", "15.50", "15.50"},
        {"15", "15", ""},  // a text without a point counts as no value
    };
    for (const auto& c : casos) {
        // The same text goes to two fields with different rules. With no value vICMSOp falls back
        // to 0.00 and vOutro to an empty text. "15" stays in vICMSOp but is dropped by vOutro,
        // where it counts as zero.
        item.vICMSOp = c.dado;
        item.vOutro = c.dado;
        EXPECT_EQ(item.vICMSOp.texto(), QString::fromLatin1(c.vICMSOp)) << '"' << c.dado << '"';
        EXPECT_EQ(item.vOutro.texto(), QString::fromLatin1(c.vOutro)) << '"' << c.dado << '"';
    }
}

TEST(NfeDocument, ListsOwnTheirEntriesAndRefuseIndicesOutside)
{
    TKvNFe nfe;
    // A null entry is ignored, so the count stays at 0 and the item added next gets index 0.
    nfe.AddItem(nullptr);
    EXPECT_EQ(nfe.ItemCount(), 0);
    auto item = std::make_unique<TNFeDadosDoItem>();
    // The address is taken before the move, which leaves `item` empty; it later shows that the
    // list holds this very object and not a copy.
    TNFeDadosDoItem* posto = item.get();
    nfe.AddItem(std::move(item));
    nfe.AddCobranca(std::make_unique<TNFeDadosCobranca>());
    nfe.AddNRef(nullptr);
    EXPECT_EQ(nfe.ItemCount(), 1);
    EXPECT_EQ(nfe.Item(0), posto);
    // An index below zero or equal to the count gives a null pointer and no exception, so callers
    // have to test the result.
    EXPECT_EQ(nfe.Item(-1), nullptr);
    EXPECT_EQ(nfe.Item(nfe.ItemCount()), nullptr);
    EXPECT_EQ(nfe.CobrancaCount(), 1);
    EXPECT_EQ(nfe.Cobranca(1), nullptr);
    EXPECT_EQ(nfe.NRefCount(), 0);
    EXPECT_EQ(nfe.NRef(0), nullptr);
}

TEST(NfeDocument, ValuesAreReadOnlyWithAPoint)
{
    EXPECT_TRUE(TNfeUtils::Vazio("  "));
    EXPECT_FALSE(TNfeUtils::Vazio(" x "));
    // Without a decimal point the text is read as 0, which is why the fields above treat "15" and
    // "15.50" differently.
    EXPECT_EQ(TNfeUtils::ConverterValor("15"), 0);
    EXPECT_EQ(TNfeUtils::ConverterValor("15.00"), 15);
    EXPECT_EQ(TNfeUtils::ConverterValor("0.50"), 0.5);
}

}  // namespace
}  // namespace kv::nfe
