#pragma once

#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "db/Connection.h"
#include "db/UnitOfWork.h"
#include "finance/bank/ChequeEmission.h"
#include "finance/bank/ChequeIssue.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace kv::finance::bank::test {

// Two companies, a supplier, accounts 70 (bank 1, with a cheque layout,
// no cheque printed yet) and 80 (bank 2, no layout, last cheque 000123), and
// payable titles: 101 (1.234,56), 102 (12.345,67), 103 (10,00) of 0001,
// 104 settled, 105 of 0002.
class ChequeFixture : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        empresaAntes_ = configuracaoGlobal().codigo;
        configuracaoGlobal().codigo = "0001";
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'MATRIZ LTDA', "
             "'MATRIZ')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0002', 'FILIAL LTDA', "
             "'FILIAL')");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (2, 'BANCO DOIS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
             "CT_CONTA, CT_DIG) VALUES (7, '0001', 70, 1, '1234', '5', '98765', '4')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_NUMCHEQUE) VALUES (8, "
             "'0002', 80, "
             "2, '000123')");
        exec("INSERT INTO AACHEQUE (C_REGISTRO, C_CODIGO, C_DESCRICAO) VALUES (5, 1, 'PAGUE-SE A')");
        const char* campos[] = {"(1, 5, 1, 50, 'VALOR', 16)",   "(2, 5, 3, 10, 'EXTENSO1', 40)",
                                "(3, 5, 4, 1, 'EXTENSO2', 50)", "(4, 5, 5, 5, 'FAVORECIDO', 30)",
                                "(5, 5, 7, 30, 'DATA', 50)",    "(6, 5, 10, 1, 'Fim do Formulário', 0)"};
        for (const char* c : campos)
            exec(
                QString("INSERT INTO AACHEQUEFIELD (CF_REGISTRO, C_REGISTRO, CF_LINHA, CF_COLUNA, CF_TITULO, "
                        "CF_TAMANHO) VALUES %1")
                    .arg(c));
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) VALUES (1, "
             "'0001', "
             "'00001', 'PAPELARIA CENTRAL LTDA', 'PAPELARIA')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (3, "
             "'0001', "
             "'0003', 'CHEQUE', 'S')");
        titulo(101, "0001", "1234.56", "NF 100");
        titulo(102, "0001", "12345.67", "NF 200");
        titulo(103, "0001", "10", "NF 300");
        titulo(104, "0001", "50", "JA PAGO");
        exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 104");
        titulo(105, "0002", "70", "DA FILIAL");
    }
    // The emission of the March titles of account 7 from cheque 000100, one
    // cheque per title, as the emission window asks it.
    static ChequeEmission::Emissao emissaoDeMarco()
    {
        ChequeEmission::Emissao e;
        e.conta = 7;
        e.empresa = "0001";
        e.inicio = {2026, 3, 1};
        e.fim = {2026, 3, 31};
        e.numeroInicial = "100";
        e.localidade = "SAO PAULO";
        return e;
    }
    void TearDown() override
    {
        configuracaoGlobal().codigo = empresaAntes_;
        DatabaseTest::TearDown();
    }

    void titulo(int chave, const char* empresa, const char* valor, const char* observacao)
    {
        insert(
            "INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_PARCELA, "
            "TI_PARCELATOTAL, "
            "TI_VLRTITULO, TI_OBSERVACAO1, TI_PORTADOR, TI_BAIXADO, TI_DTAEMISSAO, TI_DTAVENCIMENTO) VALUES "
            "(?, ?, 1, ?, 1, 2, ?, ?, 'JOAO DA SILVA', 'N', '2026-03-01', '2026-03-10')",
            {chave, empresa, QString("DUP%1").arg(chave), valor, observacao});
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL) VALUES (?, 1, "
               "?, ?)",
               {chave, QString("ITEM DO %1").arg(chave), valor});
    }

    // Text printing straight into a file.
    QString impressoraEmArquivo(const QString& nome)
    {
        const QString arquivo = home() + "/" + nome;
        TConfigurarImpressora c;
        c.Tipo = "1";
        c.Compactada = true;
        c.Linhas = 66;
        c.Porta = "1";
        c.PathImpressora = arquivo;
        c.Gravar();
        return arquivo;
    }
    static QByteArray ler(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Two workstations at once: `primeiro` runs in a unit left open while
    // `segundo` runs in another thread on a connection of its own (its name
    // given), which is expected to wait for the first one's rows; then the
    // first commits. What the second answered: "ok", "recusado" for
    // "Cheque já Emitido.", or its error; and whether it was still waiting.
    struct Concorrencia {
        std::string resultado;
        bool esperou = false;
    };
    static Concorrencia concorrer(const std::function<void()>& primeiro,
                                  const std::function<void(const QString&)>& segundo)
    {
        auto unidade = std::make_unique<db::UnitOfWork>();
        primeiro();  // joins the open unit: not committed yet
        std::atomic<bool> acabou{false};
        Concorrencia c;
        std::thread outro([&] {
            {
                QSqlDatabase o = QSqlDatabase::cloneDatabase(db::kMainConnection, "outro");
                if (!o.open()) {
                    c.resultado = o.lastError().text().toStdString();
                    acabou = true;
                    return;
                }
                try {
                    segundo("outro");
                    c.resultado = "ok";
                } catch (const ChequeIssue::ChequeJaEmitido&) {
                    c.resultado = "recusado";
                } catch (const std::exception& e) {
                    c.resultado = e.what();
                }
                acabou = true;
                o.close();
            }
            QSqlDatabase::removeDatabase("outro");
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        c.esperou = !acabou.load();
        unidade->commit();
        unidade.reset();
        outro.join();
        return c;
    }

    QString empresaAntes_;
};

}  // namespace kv::finance::bank::test
