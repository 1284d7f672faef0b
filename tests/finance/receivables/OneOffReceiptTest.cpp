/*
 * Drives the one-off receipt dialog as a user would and checks the text it would print. The
 * fixture replaces the dialog's display hook with one that keeps the page count and the first
 * page's text, and scripted answers stand in for message boxes. Tests fill the edits, call the
 * exit and print handlers directly, then compare the captured text or message. Two text helpers of
 * OneOffReceipt are tested without dialog or database.
 */
#include "finance/receivables/OneOffReceipt.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/TFrmReciboAvulso.h"
#include "support/ScriptedAnswerer.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace kv::finance::receivables {
namespace {

using test::dec;

// The hook writes into paginas and texto, so a test can tell "nothing printed" from "printed" only
// if it resets paginas first.
class OneOffReceiptTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_CNPJ = '11222333000181', EM_CIDADE = 'CAMPINAS', EM_INSCESTADUAL = "
             "'ISENTO' "
             "WHERE CECODEMP = '0001'");
        // Code 12 is expanded to '00012', and street, number, city, state and CEP are stored apart
        // so that the composed address lines can be checked.
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_CNPJ, CL_ENDERECO, "
             "CL_NUMERO, "
             "CL_CIDADE, CL_EST, CL_CEP) VALUES (12, '0009', '00012', 'JOSE DOZE ME', '12345678000195', 'RUA "
             "A', '10', "
             "'SUMARE', 'SP', '13170000')");
        // The answerer is in place before the dialog is made, and TearDown releases them in the
        // opposite order, before the base fixture closes.
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        dialogo = std::make_unique<TFrmReciboAvulso>();
        dialogo->mostrar = [this](const ui::ReportDocument& d, bool) {
            paginas = d.pageCount();
            // simplified() turns each run of blanks and line breaks into one space, so the
            // expected phrases match wherever the page wraps. Only the first page is kept.
            texto = d.pageText(0).simplified();
        };
    }
    void TearDown() override
    {
        dialogo.reset();
        respostas.reset();
        TitlesTest::TearDown();
    }
    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    std::unique_ptr<TFrmReciboAvulso> dialogo;
    int paginas = 0;
    QString texto;
};

TEST_F(OneOffReceiptTest, ACodeFillsTheClientAndEachCopyIsAReceipt)
{
    dialogo->EditCliente->setText(QStringLiteral("12"));
    // Setting text from code moves no focus, so the exit handler that looks up the client has to
    // be called by hand.
    dialogo->EditClienteExit();
    EXPECT_EQ(dialogo->EditCliente->text(), QStringLiteral("00012"));
    EXPECT_EQ(dialogo->EditNomeCliente->text(), QStringLiteral("JOSE DOZE ME"));
    EXPECT_EQ(dialogo->EnderecoCliente, QStringLiteral("RUA A, 10"));
    EXPECT_EQ(dialogo->CidadeCliente, QStringLiteral("SUMARE - SP CEP 13170-000"));
    dialogo->editValor->setText(QStringLiteral("150,25"));
    // The blanks around the condition must be trimmed, as the expected "), a vista," shows.
    dialogo->EditCondicao->setText(QStringLiteral("  a vista "));
    dialogo->EditReferencia->setText(QStringLiteral("serviços de maio"));
    // Three copies are expected as three pages of one document.
    dialogo->SpEdVias->setValue(3);
    dialogo->MaEdEmissao->setText(QStringLiteral("10/05/2026"));
    dialogo->BtnImprimirClick();
    EXPECT_EQ(respostas->count(), 0);
    EXPECT_EQ(paginas, 3);
    for (const char* t :
         {"Valor R$ 150,25", "Recebemos de JOSE DOZE ME, CNPJ 12.345.678/0001-95 a importância supra de",
          "E CINCO CENTAVOS), a vista, referente à serviços de maio.", "CAMPINAS, 10 de",
          "Insc. Estadual: ISENTO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    // The promissory note is one page whatever the copies.
    dialogo->NotaPromissoria->setChecked(true);
    // The choice of document changes the length of the reference edit: 200 for the promissory
    // note, 80 again once the receipt is chosen.
    EXPECT_EQ(dialogo->EditReferencia->maxLength(), 200);
    dialogo->MaEdPagamento->setText(QStringLiteral("10/06/2026"));
    dialogo->EdNumero->setText(QStringLiteral("7/1"));
    dialogo->BtnImprimirClick();
    EXPECT_EQ(paginas, 1);
    for (const char* t : {"N O T A P R O M I S S O R I A", "No. 7/1", "DEZ DE JUNHO DE 2026",
                          "EMPRESA UM - CNPJ: 11.222.333/0001-81", "DE R$ 150,25", "JOSE DOZE ME",
                          "SUMARE - SP CEP 13170-000", "CAMPINAS, 10 DE MAIO DE 2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    dialogo->Recibo->setChecked(true);
    EXPECT_EQ(dialogo->EditReferencia->maxLength(), 80);
}

TEST_F(OneOffReceiptTest, WhatMustBeTyped)
{
    struct Caso {
        const char* cliente;
        const char* nome;
        const char* valor;
        const char* referencia;
        const char* mensagem;
    };
    // A row leaves out one required item. Code 99 is not registered and leaves no name, so it gets
    // the same message as an empty client.
    for (const Caso& c : QList<Caso>{{"99", "", "1", "x", "Necessário informar o cliente."},
                                     {"", "", "1", "x", "Necessário informar o cliente."},
                                     {"", "FULANO", "", "x", "Necessário informar o valor."},
                                     {"", "FULANO", "1", "", "Necessário informar a referência."}}) {
        respostas->clear();
        paginas = 0;
        dialogo->EditCliente->setText(QString::fromLatin1(c.cliente));
        dialogo->EditClienteExit();
        // The name is set after the exit handler, so that the case's own value is what the print
        // check sees.
        dialogo->EditNomeCliente->setText(QString::fromLatin1(c.nome));
        dialogo->editValor->setText(QString::fromLatin1(c.valor));
        dialogo->EditReferencia->setText(QString::fromLatin1(c.referencia));
        dialogo->BtnImprimirClick();
        // The single message covers both the exit of the client edit and the print, so validation
        // stops at the first missing item. It is fatal because last() needs a message to read.
        ASSERT_EQ(respostas->count(), 1) << c.mensagem;
        EXPECT_EQ(respostas->last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(paginas, 0);
    }
    // A name typed without a registered client prints with it.
    respostas->clear();
    // With no client code the receipt names the typed person, and the CNPJ part of the sentence is
    // left out.
    dialogo->EditCliente->clear();
    dialogo->EditNomeCliente->setText(QStringLiteral("FULANO DE TAL"));
    dialogo->editValor->setText(QStringLiteral("10"));
    dialogo->EditReferencia->setText(QStringLiteral("aluguel"));
    dialogo->BtnImprimirClick();
    EXPECT_EQ(respostas->count(), 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("Recebemos de FULANO DE TAL, a importância")))
        << texto.toStdString();
}

TEST(OneOffReceiptTextTest, RegistrationInGroupsOfThree)
{
    // A separator already typed is dropped before grouping, so 123.456789012 becomes four groups
    // of three; a text such as ISENTO comes back unchanged.
    EXPECT_EQ(OneOffReceipt::FormatarInscricao(QStringLiteral("123.456789012")),
              QStringLiteral("123.456.789.012"));
    EXPECT_EQ(OneOffReceipt::FormatarInscricao(QStringLiteral("ISENTO")), QStringLiteral("ISENTO"));
    // Day and year are both spelled out, in capitals and with the accent of MARÇO kept.
    EXPECT_EQ(OneOffReceipt::dataPorExtenso(QDate(2026, 3, 21)),
              QStringLiteral("VINTE E UM DE MARÇO DE 2026"));
}

}  // namespace
}  // namespace kv::finance::receivables
