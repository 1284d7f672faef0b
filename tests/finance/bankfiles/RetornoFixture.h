#pragma once

#include "BankFilesFixture.h"
#include "TituloPagarDigitado.h"

#include "finance/payables/PayablesRegistrations.h"

#include "ui/ReportDocument.h"

#include <QFile>
#include <QProcess>
#include <QList>
#include <QString>
#include <QStringList>

#include <tuple>
#include <utility>

namespace kv::finance::bankfiles::test {

// A fixed-width line of blanks with each text written from its first
// position (1-based), as a bank's layout table places it.
inline QString linhaFixa(const QList<std::pair<int, QString>>& campos, int largura = 240)
{
    QString l(largura, QLatin1Char(' '));
    for (const auto& [de, texto] : campos)
        l.replace(de - 1, texto.size(), texto);
    return l;
}

// The banks 341 and 237 with a paying account each, a title type that moves
// the bank, and a way to store titles with their account and type.
class RetornoFixture : public BankFilesFixture {
protected:
    void SetUp() override
    {
        BankFilesFixture::SetUp();
        // As the programs start: the payables subsystem gives the return its
        // rule for a payment short of the title.
        finance::payables::registerExtensions();
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (341, 'BANCO 341', 5)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO 237', 9)");
        // Account keys and codes differ on purpose: 45 is the key, 99 the code.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
               "CT_CONTA, CT_DIG, CT_CODEMPRESABANCO) VALUES (45, '0001', 99, 341, '0321', '0', '0012345', '6', 'C')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
               "CT_CONTA, CT_DIG, CT_CODEMPRESABANCO) VALUES (55, '0001', 98, 237, '0777', '1', '55555', '2', 'C')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO, CT_MOVBANCARIA) "
             "VALUES (7, '0001', '0001', 'BOLETOS', 1, 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO, CT_MOVBANCARIA) "
             "VALUES (8, '0001', '0002', 'TRANSFERENCIAS', 3, 'N')");
        exec("UPDATE FORNECEDORES SET FO_CNPJ = '11222333000144' WHERE CFCODIGO = 2");
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0001' WHERE CECODEMP = '0001'");
        for (const auto& [registro, grupo, item, descricao] :
             {std::tuple{31, 1, 1, "MATERIAL DE ESCRITORIO"}, std::tuple{32, 2, 1, "ALUGUEL"},
              std::tuple{33, 2, 2, "LUZ"}})
            insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
                   "VALUES (?, '0001', ?, ?, ?)",
                   {registro, grupo, item, QString::fromLatin1(descricao)});
    }
    void TearDown() override
    {
        for (const QString& f : arquivos_)
            QFile::remove(f);
        BankFilesFixture::TearDown();
    }

    // An open title of supplier 2 on that account and type, saved by the
    // payable title form's own save with one line of office supplies of its
    // value, or with the expense lines given (six-digit codes: 001001
    // MATERIAL DE ESCRITORIO, 002001 ALUGUEL, 002002 LUZ).
    void tituloPagar(int registro, const char* valor, int conta = 45, int tipo = 7,
                     const QString& empresa = "0001")
    {
        tituloPagar(registro, {{"001001", valor}}, conta, tipo, empresa);
    }
    void tituloPagar(int registro, const QList<LinhaDigitada>& linhas, int conta = 45, int tipo = 7,
                     const QString& empresa = "0001")
    {
        TituloDigitado t;
        t.empresa = empresa;
        t.empresaDespesas = QStringLiteral("0001");
        t.fornecedor = QStringLiteral("00002");
        t.cfcodigo = 2;
        // The type of that key, when it is one of the title's company.
        t.tipo =
            scalar(QStringLiteral("SELECT COALESCE(MAX(TP_CODIGO), '') FROM TIPOS WHERE TP_REGISTRO = %1 "
                                  "AND CECODEMP = '%2'")
                       .arg(tipo)
                       .arg(empresa))
                .toString();
        // Transfers name the supplier's account the money goes to.
        if (tipo == 8)
            t.contaCedente = QStringLiteral("1");
        t.conta = conta;
        t.documento = QStringLiteral("D%1").arg(registro);
        t.linhas = linhas;
        t.codigoBarras = QStringLiteral("03391234512345678901234567890123411110000015025");
        // The bank's files name titles by their keys: the next key the save
        // draws is the one the test's file names.
        exec(QStringLiteral("SET GENERATOR GEN_FORTITULOS TO %1").arg(registro - 1));
        ASSERT_EQ(DigitarTituloPagar(t), registro);
    }

    // The lines written as a bank's file (Windows-1252, CR LF) under `nome`.
    QString arquivo(const QString& nome, const QStringList& linhas)
    {
        const QString caminho = home() + "/" + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(ConteudoArquivo(linhas));
        f.close();
        arquivos_ << caminho;
        return caminho;
    }

    QString coluna(int titulo, const QString& coluna)
    {
        return scalar(QStringLiteral("SELECT %1 FROM FORTITULOS WHERE TI_REGISTRO = %2").arg(coluna).arg(titulo))
            .toString();
    }

    // The text of a report's pages, as pdftotext reads its PDF.
    QString textoPdf(const ui::ReportDocument& documento)
    {
        const QString pdf = home() + "/relatorio.pdf";
        documento.savePdf(pdf);
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(30000);
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    QStringList arquivos_;
};

}  // namespace kv::finance::bankfiles::test
