#include "BoletoFixture.h"
#include "BoletoReading.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "finance/collection/RelRemessaCobranca.h"
#include "finance/collection/RetornoArquivo.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "ui/TKvQuery.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSqlQuery>

// From the title form's save to the bank's return: four titles saved by the
// receivables' own save, registered by the boleto run in the bank's own
// remittance layout, then settled by the golden return the test-side
// script wrote from the bank's field tables (golden/cases/<bank>_retorno):
// one liquidation with interest and a fee, one with a discount, a
// confirmation, a rejection. Read a second time it settles nothing again.
namespace kv::finance_collection::test {

namespace {

using finance::receivables::Parcela;
using finance::receivables::ReceivableTitleEntry;
using finance::receivables::ReceivableTitleSave;

class BankLayoutSettlementTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        BankModules::restaurar();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (104, 'CAIXA', 5)");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (101, '0001', 1, 1, 'VENDAS')");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) VALUES (1, '0001', '/')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (7, "
             "'0001', '0007', 'COBRANCA', 'S')");
    }
    // The account as the golden files name it: agency 1234-5, account 56789-0.
    void contaDoBanco(int banco, const QString& carteira, const QString& codigo)
    {
        conta(1, banco, carteira, codigo, 100);
        exec("UPDATE CONTAS SET CT_AGENCIA = '1234', CT_AGENCIADIG = '5', CT_CONTA = '56789', CT_DIG = '0' "
             "WHERE CT_REGISTRO = 1");
    }
    // A title of the client typed and saved as the receivable title form saves it.
    int salvarTitulo(const char* documento, const char* valor)
    {
        ReceivableTitleEntry entrada;
        entrada.usuario = 5;
        entrada.incluir(QStringLiteral("0001"));
        db::DataSet& t = *entrada.QuTitulosR;
        t.setValue(QStringLiteral("CFCODIGO"), 1);
        t.setValue(QStringLiteral("TP_REGISTRO"), 7);
        t.setValue(QStringLiteral("CT_REGISTRO"), 1);
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), QDate(2025, 3, 10));
        t.setValue(QStringLiteral("TI_DUPLICATA"), QString::fromLatin1(documento));
        t.setValue(QStringLiteral("TI_PARCELATOTAL"), 1);
        EXPECT_TRUE(entrada.novaLinha());
        EXPECT_EQ(entrada.definirReceita(QStringLiteral("1.1")), QString());
        entrada.definirValor(Decimal::fromString(QString::fromLatin1(valor)));
        EXPECT_TRUE(entrada.gravarLinha());
        Parcela p;
        p.TI_PARCELA = 1;
        p.PARCELA_STR = finance::receivables::InstalmentPlan::LetraParcela(1);
        p.TI_DTAVENCIMENTO = QDate(2025, 3, 10);
        p.TI_VLRTITULO = Decimal::fromString(QString::fromLatin1(valor));
        ReceivableTitleSave::Novo novo;
        novo.plano.parcelas = {p};
        novo.plano.sufixo = true;
        return ReceivableTitleSave::gravarNovo(entrada, novo).ultimoTitulo;
    }
    // The four titles of the golden return, registered by a remittance run.
    void titulosRegistrados()
    {
        const char* valores[] = {"100.00", "200.00", "300.00", "400.00"};
        for (int i = 0; i < 4; ++i)
            registros << salvarTitulo(QByteArray::number(2001 + i).constData(), valores[i]);
        ASSERT_TRUE(gerar(1, 1)) << textos().join("|").toStdString();
        ASSERT_TRUE(textos().contains("Arquivo gerado com sucesso.")) << textos().join("|").toStdString();
        boxes_->clear();
    }
    QString coluna(const char* nome, int titulo)
    {
        return scalar(QStringLiteral("SELECT %1 FROM CLITITULOS WHERE TI_REGISTRO = %2").arg(QLatin1String(nome)).arg(titulo))
            .toString()
            .trimmed();
    }
    Decimal valor(const char* nome, int titulo)
    {
        return Decimal::fromString(coluna(nome, titulo)).rounded(2);
    }
    QStringList movimentos()
    {
        QStringList m;
        QSqlQuery q(db());
        q.exec("SELECT MB_TIPO, MB_VALOR, MB_HISTORICO FROM BANCOMOV ORDER BY MB_REGISTRO");
        while (q.next())
            m << q.value(0).toString() + " " + Decimal::fromString(q.value(1).toString()).toString(2) + " " +
                     q.value(2).toString().trimmed();
        return m;
    }
    QString estado()
    {
        QStringList e;
        for (int t : registros)
            e << coluna("TI_BAIXADO", t) + " " + valor("TI_VLRBAIXADO", t).toString(2) + " " + coluna("TI_AVISO", t);
        return e.join(" | ");
    }
    static QString golden(const QString& banco)
    {
        return QStringLiteral(KV_COLLECTION_GOLDEN "/goldens/%1_retorno.txt").arg(banco);
    }
    // The bank's golden return settled; `aparado`: each line without its
    // trailing blanks, as a mail client or a text-mode transfer leaves it.
    void baixar(const QString& banco, const QStringList& avisos, bool aparado = false)
    {
        if (aparado) {
            QStringList linhas;
            for (const QString& l : ArquivoRemessa::Ler(golden(banco))) {
                QString t = l;
                while (t.endsWith(u' '))
                    t.chop(1);
                linhas << t;
            }
            ArquivoRemessa::Gravar(home() + "/RETORNO.RET", linhas);
        } else {
            QFile::copy(golden(banco), home() + "/RETORNO.RET");
        }
        BaixaAutomaticaTitulos baixa;
        baixa.Arquivo = home() + "/RETORNO.RET";
        baixa.TipoRegistro = 7;
        baixa.TipoCodigo = "0007";
        baixa.caption = "KvMarlo";
        ASSERT_TRUE(baixa.Baixar()) << textos().join("|").toStdString();
        ASSERT_EQ(baixa.Linhas.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(coluna("TI_AVISO", registros[i]), avisos[i]) << banco.toStdString();

        // The liquidation with interest: 100,00 paid 103,40, its fee booked.
        EXPECT_EQ(coluna("TI_BAIXADO", registros[0]), "S");
        EXPECT_EQ(valor("TI_VLRBAIXADO", registros[0]), Decimal::fromString("103.40"));
        EXPECT_EQ(valor("TI_VLRJUROS", registros[0]), Decimal::fromString("3.40"));
        // The liquidation with a discount: 200,00 paid 190,00 less 10,00.
        EXPECT_EQ(coluna("TI_BAIXADO", registros[1]), "S");
        EXPECT_EQ(valor("TI_VLRBAIXADO", registros[1]), Decimal::fromString("190.00"));
        EXPECT_EQ(valor("TI_VLRDESCONTO", registros[1]), Decimal::fromString("10.00"));
        // The confirmation and the rejection settle nothing; the rejection is reported as one.
        EXPECT_EQ(coluna("TI_BAIXADO", registros[2]), "N");
        EXPECT_EQ(coluna("TI_BAIXADO", registros[3]), "N");
        QStringList rejeitados;
        for (const LinhaRetorno& l : baixa.Linhas)
            rejeitados << l.NumDoc.trimmed() + "=" + l.Rejeitado;
        rejeitados.sort();
        EXPECT_EQ(rejeitados.join(" "), "002001=N 002002=N 002003=N 002004=S") << banco.toStdString();

        const QStringList antes = movimentos();
        ASSERT_EQ(antes.size(), 3) << antes.join("|").toStdString();
        EXPECT_TRUE(antes[0].startsWith("D 103.40")) << antes[0].toStdString();
        EXPECT_TRUE(antes[1].startsWith("C 1.50 TARIFA COBRANCA 06")) << antes[1].toStdString();
        EXPECT_TRUE(antes[2].startsWith("D 190.00")) << antes[2].toStdString();
        const QString titulos = estado();

        // The same file again: nothing settled or charged twice.
        ASSERT_TRUE(baixa.Baixar());
        EXPECT_EQ(movimentos(), antes);
        EXPECT_EQ(estado(), titulos);
    }
    QList<int> registros;
};

}  // namespace

TEST_F(BankLayoutSettlementTest, Bank104ReturnInCaixasLayoutSettlesWhatItSays)
{
    contaDoBanco(104, "14", "123456");
    titulosRegistrados();
    // The remittance named the titles as the return does: modality 14 and the drawn sequence.
    const QStringList linhas = ArquivoRemessa::Ler(home() + "/remessa.rem");
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas[2].mid(40, 17), "14000000000000101");
    EXPECT_EQ(linhas[2].mid(23, 6), "123456");
    baixar("104", {"101", "102", "103", "104"});
}

// Bank 353's collection goes out in bank 033's file and comes back in it: the
// return names bank 033 and the 353 account's agency and account.
TEST_F(BankLayoutSettlementTest, ABank353AccountsReturnComesAsBank033sFileAndSettlesItsTitles)
{
    contaDoBanco(353, "101", "1234567");
    titulosRegistrados();
    const QStringList linhas = ArquivoRemessa::Ler(home() + "/remessa.rem");
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas[0].left(3), "033");
    EXPECT_EQ(ArquivoRemessa::Ler(golden("033")).first().left(3), "033");
    baixar("033", {"2001", "2002", "2003", "2004"});
}

// 353's return is matched to the accounts of bank 033's family only: an
// account of another bank with the same agency and account is not one.
TEST_F(BankLayoutSettlementTest, AReturnIsMatchedToTheAccountsOfTheBankFamilyThatWroteIt)
{
    const auto contaDe = [](const char* banco, const char* agencia, const char* conta) {
        RetornoLido r;
        r.Banco = QString::fromLatin1(banco);
        r.Agencia = QString::fromLatin1(agencia);
        r.Conta = QString::fromLatin1(conta);
        return BaixaAutomaticaTitulos::ContaDoRetorno(r);
    };
    conta(1, 353);
    conta(2, 1);
    conta(3, 356);
    exec("UPDATE CONTAS SET CT_AGENCIA = '9999' WHERE CT_REGISTRO = 3");
    // 353's and 356's titles travel in 033's files; no bank travels in 353's.
    EXPECT_EQ(BankModules::familiaDoArquivo("33"), (QStringList{"033", "353", "356"}));
    EXPECT_EQ(BankModules::familiaDoArquivo("353"), QStringList{"353"});
    EXPECT_EQ(contaDe("033", "1234", "5678901"), 1);
    EXPECT_EQ(contaDe("033", "9999", "5678901"), 3);
    EXPECT_EQ(contaDe("001", "1234", "5678901"), 2);
    EXPECT_EQ(contaDe("237", "1234", "5678901"), 0);
    EXPECT_EQ(contaDe("033", "1234", "5678900"), 0);
    // An account of the file's own bank comes before one of its family.
    conta(4, 33);
    EXPECT_EQ(contaDe("033", "1234", "5678901"), 4);
}

TEST_F(BankLayoutSettlementTest, Bank033ReturnInSantandersLayoutSettlesWhatItSays)
{
    contaDoBanco(33, "101", "1234567");
    titulosRegistrados();
    const QStringList linhas = ArquivoRemessa::Ler(home() + "/remessa.rem");
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas[2].mid(44, 12), "000000002001");
    EXPECT_EQ(linhas[2].mid(17, 15), "123450000567890");
    baixar("033", {"2001", "2002", "2003", "2004"});
}

}  // namespace kv::finance_collection::test

namespace kv::finance_collection::test {

// The remittance list of the run: the selection read again after the file,
// one line per title with what the file registered, and the count.
TEST_F(BankLayoutSettlementTest, TheRemittanceListShowsTheTitlesOfTheFile)
{
    contaDoBanco(104, "14", "123456");
    titulosRegistrados();
    const std::unique_ptr<db::DataSet> selecao = emissao.SelecionarTitulos();
    RelRemessaCobranca::Opcoes o;
    o.empresa = "EMPRESA MODELO LTDA";
    o.usuario = "MARIA";
    o.arquivo = home() + "/remessa.rem";
    o.emissao = QDate(2025, 3, 5);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("lista.pdf");
    RelRemessaCobranca::Documento(RelRemessaCobranca::Linhas(*selecao), o).savePdf(pdf);
    const QString texto = rodar("pdftotext", {"-layout", pdf, "-"});
    for (const QString& t : {QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("Arquivo Remessa"),
                             QStringLiteral("Data Arquivo: 05/03/2025"), QStringLiteral("Emissão: 05/03/2025"),
                             QStringLiteral("Usuário: MARIA"), QStringLiteral("Folha : 1"),
                             QStringLiteral("Remessa: ") + home() + "/remessa.rem", QStringLiteral("Nº. Doc."),
                             QStringLiteral("DT. Vencto."), QStringLiteral("VL. Documento"), QStringLiteral("Cart."),
                             QStringLiteral("Agência"), QStringLiteral("C. Corrente"), QStringLiteral("Cliente"),
                             QStringLiteral("Nosso Número"), QStringLiteral("Emissão Papeleta"),
                             QStringLiteral("Total de registros: 4")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    // Each title's line: document padded to 6, due date, value, carteira,
    // agency, account, client, the nosso número the run drew padded to 12, who prints.
    const char* valores[] = {"100,00", "200,00", "300,00", "400,00"};
    for (int i = 0; i < 4; ++i) {
        const QString linha = [&] {
            for (const QString& l : texto.split(u'\n'))
                if (l.contains(QStringLiteral("%1").arg(2001 + i, 6, 10, QLatin1Char('0'))))
                    return l.simplified();
            return QString();
        }();
        EXPECT_EQ(linha, QStringLiteral("%1 10/03/2025 %2 14 1234 56789 CLIENTE PAGADOR SA %3 Cliente")
                             .arg(2001 + i, 6, 10, QLatin1Char('0'))
                             .arg(QLatin1String(valores[i]))
                             .arg(101 + i, 12, 10, QLatin1Char('0')))
            << texto.toStdString();
    }
}

}  // namespace kv::finance_collection::test

namespace kv::finance_collection::test {

// CNAB 240 returns whose lines end at their last non-blank character are
// read as the same files padded to 240: every value of every record alike,
// and the same settlements of the same titles.
TEST_F(BankLayoutSettlementTest, AReturnWhoseLinesLostTheirTrailingBlanksReadsAndSettlesAsPadded)
{
    const auto texto = [](const QString& caminho) {
        RetornoLido r;
        RetornoArquivo::Ler(caminho, r);
        QStringList t{r.Banco + "|" + r.Agencia + "|" + r.Conta + "|" + r.DataArquivo.toString(Qt::ISODate)};
        for (const TituloRetorno& x : r.Titulos)
            t << QStringList{x.NossoNumero,
                             x.SeuNumero,
                             x.NumeroDocumento,
                             x.Carteira,
                             x.OcorrenciaOriginal,
                             x.MotivoRejeicaoComando,
                             x.DescricaoOcorrencia,
                             x.DataVencimento.toString(Qt::ISODate),
                             x.DataOcorrencia.toString(Qt::ISODate),
                             x.DataCredito.toString(Qt::ISODate),
                             x.ValorDocumento.toString(2),
                             x.ValorPago.toString(2),
                             x.ValorDesconto.toString(2),
                             x.ValorMoraJuros.toString(2),
                             x.ValorDespesaCobranca.toString(2),
                             x.SacadoNome,
                             x.SacadoNumeroCPFCGC,
                             x.Agencia,
                             x.Conta,
                             QString::number(x.LinhaArquivo)}
                     .join("|");
        return t;
    };
    for (const char* banco : {"001", "033"}) {
        QStringList aparadas;
        int curtas = 0;
        for (QString l : ArquivoRemessa::Ler(golden(banco))) {
            while (l.endsWith(u' '))
                l.chop(1);
            curtas += l.size() < 240 ? 1 : 0;
            aparadas << l;
        }
        EXPECT_GT(curtas, 6) << banco;
        ArquivoRemessa::Gravar(home() + "/APARADO.RET", aparadas);
        const QStringList lido = texto(golden(banco));
        EXPECT_EQ(lido.size(), 5) << banco;
        EXPECT_EQ(texto(home() + "/APARADO.RET"), lido) << banco;
    }
    // Bank 033's titles settled from the trimmed file: the figures the padded
    // file settles (Bank033ReturnInSantandersLayoutSettlesWhatItSays).
    contaDoBanco(33, "101", "1234567");
    titulosRegistrados();
    baixar("033", {"2001", "2002", "2003", "2004"}, true);
}

// One character more than the layout is no lost blank: the line is refused
// by its number and nothing is settled.
TEST_F(BankLayoutSettlementTest, AReturnLineLongerThanItsLayoutIsRefusedNamingIt)
{
    contaDoBanco(33, "101", "1234567");
    titulosRegistrados();
    QStringList linhas = ArquivoRemessa::Ler(golden("033"));
    linhas[3] += u'0';
    ArquivoRemessa::Gravar(home() + "/LONGO.RET", linhas);
    BaixaAutomaticaTitulos baixa;
    baixa.Arquivo = home() + "/LONGO.RET";
    baixa.TipoRegistro = 7;
    baixa.TipoCodigo = "0007";
    baixa.caption = "KvMarlo";
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_TRUE(textos().join("|").contains("Erro ao ler o arquivo de retorno.\rLinha 4: o registro tem 241 "
                                            "caracteres; o retorno CNAB 240 tem 240 "
                                            "caracteres por linha."))
        << textos().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLITITULOS WHERE TI_BAIXADO = 'S'").toInt(), 0);
}

}  // namespace kv::finance_collection::test
