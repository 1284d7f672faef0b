/*
 * Builds the database and the expected texts that the bank file tests work with. SetUp fills the
 * shared configuracaoEmpresa and the tables, and TearDown puts that object back to its defaults. A
 * test then adds titles with titulo or credito, which store a row and return the matching
 * TituloRemessa, runs a step through falha and reads the outcome back with baixado or
 * numeroArquivo. The small text functions spell out fixed-width fields, so expected records can be
 * written piece by piece.
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "finance/bankfiles/ArquivoPagamento.h"
#include "finance/bankfiles/BankfilesServices.h"
#include "finance/bankfiles/RemessaErro.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <utility>

namespace kv::finance::bankfiles::test {

inline QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}
inline QString z(int n)
{
    return QString(n, QLatin1Char('0'));
}
// A text blank-filled on the right to n.
inline QString a(const QString& s, int n)
{
    // A text longer than n is not cut: the count of blanks turns negative, which QString takes as
    // an empty string, and the record comes out too long.
    return s + sp(n - int(s.size()));
}
// A number zero-filled on the left to `largura`.
inline QString n(int valor, int largura)
{
    // The width is a minimum: n(7, 5) gives 00007, but n(123456, 5) keeps its six digits.
    return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
}

// A typed line of a boleto: bank, currency 9, the free field in its three
// pieces with check digits 1, 2 and 3, the general check digit, the due
// factor and the amount.
inline QString linhaBoleto(const QString& banco, const QString& livre25, const QString& dv, const QString& fator,
                           const QString& valor10)
{
    // The result has 47 digits when the parts have their full widths: 3+1, then 5+1, 10+1 and
    // 10+1, then 1+4+10. Counted from 0, the general check digit is at 32 and the factor with the
    // amount starts at 33; the tests cut the line at these places.
    return banco + "9" + livre25.mid(0, 5) + "1" + livre25.mid(5, 10) + "2" + livre25.mid(15, 10) + "3" + dv +
           fator + valor10;
}

// The fixture's company as the files write it: its name cut to 30
// characters and the 14 digits of its CNPJ.
inline const QString kEmpresa30 = "KORVANE DISTRIBUIDORA DE PECAS";
// SetUp stores this number with one more zero in front, 15 digits in all, so a file that matches
// has dropped that zero.
inline const QString kCnpj = "12345678000195";

// A database with the company, the banks 001 and 033 with their file
// numbers, one paying account at each, and suppliers with their accounts.
class BankFilesFixture : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the statements below run on its database; TearDown
        // takes the reverse order.
        DatabaseTest::SetUp();
        configuracaoEmpresa().caption = "KvMarlo";
        configuracaoEmpresa().CECODEMP = "0001";
        configuracaoEmpresa().EM_RAZAO = "KORVANE DISTRIBUIDORA DE PECAS E SERVICOS LTDA";
        configuracaoEmpresa().EM_CNPJ = "012345678000195";
        // MATCHING turns this into an update when company 0001 is already there, so a duplicate
        // key cannot stop it.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, "
             "EM_COMPLEMENTO, EM_CIDADE, EM_ESTADO, EM_CEP) VALUES ('0001', "
             "'KORVANE DISTRIBUIDORA DE PECAS E SERVICOS LTDA', '012345678000195', 'RUA DAS PALMEIRAS', '120', "
             "'SALA 3', 'SAO PAULO', 'SP', '01001000') MATCHING (CECODEMP)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (1, 'BANCO UM', 7)");
        // A file for bank 33 is expected to carry number 41 and to leave 42 here.
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (33, 'BANCO TRINTA', 41)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (104, 'BANCO CENTO', 3)");
        conta(10, 33, "0123", "4", "0013000456", "7", "CONV0330001");
        // The agency digit may be a letter, which is why the digits travel as text.
        conta(20, 1, "1234", "X", "98765", "0", "000123456");
        conta(30, 104, "0001", "1", "1", "1", "X");
        fornecedor(1, "00001", "FORNECEDOR DE MATERIAIS ELETRICOS LTDA");
        fornecedor(2, "00002", "PAPELARIA CENTRAL");
        // Only supplier 2 gets an address; supplier 1 keeps these columns unset.
        exec("UPDATE FORNECEDORES SET FO_ENDERECO = 'AVENIDA DOS ANDRADAS', FO_NUMERO = '1500', "
             "FO_COMPLEMENTO = 'BLOCO B', FO_BAIRRO = 'CENTRO', FO_CIDADE = 'BELO HORIZONTE', FO_CEP = '30120010', "
             "FO_EST = 'MG' WHERE CFCODIGO = 2");
        // The holder's name differs from the supplier's own FO_RAZAO, so the two sources can be
        // told apart in a result.
        exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
               "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (1, 2, 1, 'PAPELARIA CENTRAL LTDA', '12345678909', 1, "
               "'3210', '5', '445566', '7')");
        // A supplier whose registry row is gone: its account is still there.
        exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, FB_TIPO, FB_AGENCIA, "
               "FB_AGENCIADIG, FB_CONTA, FB_DIG) VALUES (2, 9, 341, 'JOSE DA SILVA', '98765432000198', 2, "
               "'0500', '0', '1234567', '8')");
    }
    void TearDown() override
    {
        // This object outlives a single test, and some tests change its CNPJ; without the reset
        // the change would carry over.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    void conta(int registro, int banco, const QString& agencia, const QString& agDig, const QString& numero,
               const QString& dig, const QString& convenio)
    {
        // `registro` fills both CT_REGISTRO and CT_CODIGO.
        insert("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
               "CT_CONTA, CT_DIG, CT_CODEMPRESABANCO) VALUES (?, '0001', ?, ?, ?, ?, ?, ?, ?)",
               {registro, registro, banco, agencia, agDig, numero, dig, convenio});
    }
    void fornecedor(int codigo, const QString& reduzido, const QString& razao)
    {
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, '0001', ?, ?)",
               {codigo, reduzido, razao});
    }

    // A title stored with its typed line, and as the portfolio lists it.
    TituloRemessa titulo(int registro, int fornecedor, const QString& codBarra, const char* valor,
                         int tipoPagamento = CompensacaoNormal)
    {
        // An empty `codBarra` is stored as NULL, not as an empty text. The dates are fixed here
        // and repeated in the struct below, so both places must change together.
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_CODBARRA, TI_BAIXADO) VALUES (?, '0001', ?, ?, '2026-12-01', "
               "'2026-12-20', ?, ?, 'N')",
               {registro, fornecedor, QStringLiteral("D%1").arg(registro), QString::fromLatin1(valor),
                codBarra.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codBarra)});
        TituloRemessa t;
        t.TI_REGISTRO = registro;
        t.CFCODIGO = fornecedor;
        t.FO_REDUZIDO = QStringLiteral("%1").arg(fornecedor, 5, 10, QLatin1Char('0'));
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT FO_RAZAO FROM FORNECEDORES WHERE CFCODIGO = %1").arg(fornecedor));
        // A supplier without a row, such as 9, leaves FO_RAZAO empty instead of failing.
        if (q.next())
            t.FO_RAZAO = q.value(0).toString();
        t.TI_DUPLICATA = QStringLiteral("D%1").arg(registro);
        t.TI_DTAEMISSAO = QDate(2026, 12, 1);
        t.TI_DTAVENCIMENTO = QDate(2026, 12, 20);
        // The amount goes from text to Decimal without passing through a floating-point value, so
        // cents stay exact.
        t.TI_VLRTITULO = Decimal::fromString(QString::fromLatin1(valor));
        t.TP_CODIGO = QStringLiteral("0001");
        t.TP_PAGAMENTO = tipoPagamento;
        t.Cod_barra = codBarra;
        t.cod_banco = codBarra.left(3);
        t.AT_CONCESSIONARIA = codBarra.size() == 48 ? QStringLiteral("S") : QStringLiteral("N");
        // This follows the payment type alone: a CompensacaoNormal title without a typed line is
        // still marked S.
        t.Barra_Certa = (tipoPagamento == CompensacaoNormal) ? QStringLiteral("S") : QStringLiteral("N");
        t.CECODEMP = QStringLiteral("0001");
        return t;
    }
    // A DOC or TED title paid into the supplier's account `fb`.
    TituloRemessa credito(int registro, int fornecedor, int tipoPagamento, const QString& fb, const QString& banco,
                          const QString& fbTipo, const char* valor)
    {
        TituloRemessa t = titulo(registro, fornecedor, {}, valor, tipoPagamento);
        // The account is set in the returned struct only; the stored row does not get it.
        // cod_banco has to be set after titulo, which took it from an empty line.
        t.FB_REGISTRO = fb;
        t.FB_TIPO = fbTipo;
        t.cod_banco = banco;
        return t;
    }

    // The box and text a step stops with; "sem falha" when it goes through.
    static std::pair<RemessaErro::Caixa, QString> falha(const std::function<void()>& passo)
    {
        // Only RemessaErro is turned into a result; another exception goes on to the test runner.
        try {
            passo();
        } catch (const RemessaErro& erro) {
            return {erro.caixa(), erro.texto()};
        }
        // The box is a mere filler here, so success has to be told by the text.
        return {RemessaErro::Caixa::Aviso, QStringLiteral("sem falha")};
    }

    // A fixed clock keeps the files repeatable: it appears in headers as 16122026 and 093015.
    QDateTime relogio() const { return QDateTime(QDate(2026, 12, 16), QTime(9, 30, 15)); }
    QString baixado(int titulo)
    {
        return scalar(QStringLiteral("SELECT TI_BAIXADO FROM FORTITULOS WHERE TI_REGISTRO = %1").arg(titulo))
            .toString();
    }
    int numeroArquivo(int banco)
    {
        return scalar(QStringLiteral("SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = %1").arg(banco)).toInt();
    }
};

}  // namespace kv::finance::bankfiles::test
