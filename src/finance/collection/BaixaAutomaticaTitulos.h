#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "finance/collection/TituloRetorno.h"
#include "platform/Decimal.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

// One record of the return file with what the run did with it.
struct LinhaRetorno {
    QString Cecodemp, NumDoc;
    QDate DataBaixa;
    Decimal ValorBaixa;
    QString TI_Baixado = QStringLiteral("N");
    QString NumEmpresaBanco, Carteira, ContaBancaria;
    QDate DataCredito, DataDocumento, DataVencimento;
    QString NossoNumero;
    Decimal ValorAbatimento, ValorDesconto, ValorDespesaCobranca, ValorDocumento, ValorIOF, ValorMoraJuros,
        ValorOutrasDespesas, ValorOutrosCreditos;
    QString MSG;
    QDate DataRecebimento;
    QString Agencia, Ocorrencia;
    int Linha = 0;
    QString CodOcorrencia;
    QString Rejeitado = QStringLiteral("N");
    QString Banco;
};

// The automatic settlement of receivable titles from a bank's return file:
// each record's title is searched, the titles paid in full settled by
// SP_CLITITULOS_BAIXA, and every record kept with its outcome for the report.
// All settlements of one run are one transaction.
class BaixaAutomaticaTitulos {
public:
    QString Arquivo;
    int TipoRegistro = 0;  // TP_REGISTRO of the type chosen on the form
    QString TipoCodigo;    // its code as the edit shows it
    QString caption;
    // Each record before it is processed: its document number and the
    // progress in percent.
    std::function<void(const QString& documento, int progresso)> Progresso;

    // The run of "&Baixa": false when it stopped before any record (a
    // message was shown).
    bool Baixar();

    // The record's outcome, settling its title when it is paid in full.
    // Runs inside the caller's unit of work.
    LinhaRetorno Processar(const TituloRetorno& r, int indice);

    // The message of an occurrence code other than 06, and whether it
    // rejects the record.
    static QString TextoOcorrencia(int codigo, const QString& motivo, bool& rejeitado);
    // A title type of any company by its code (zero-filled to 4): its key
    // and description; key 0 when there is none.
    static std::pair<int, QString> TipoPorCodigo(const QString& codigo);
    // The document number shown for a record.
    static QString NumeroDocumento(const TituloRetorno& r);
    // The amount settled: document, fine, interest and IOF less the discount.
    static Decimal ValorBaixado(const TituloRetorno& r);

    // Results of the last run, in the order of CodOcorrencia then Linha.
    QList<LinhaRetorno> Linhas;
    QStringList Log;
    QDate DataArquivo;
    QString CampoErro;  // the edit to focus after a refusal of the run
    QList<LinhaRetorno> Filtradas(bool somenteRejeitados) const;

    // The account of the file's header among the accounts of the banks whose
    // collection travels in that bank's files (a 353 account's return is
    // bank 033's file; BankModules::familiaDoArquivo), agency and account or
    // the beneficiary code compared by their digits, an account of the
    // file's own bank first: its CT_REGISTRO, or 0 when there is none.
    static int ContaDoRetorno(const RetornoLido& lido);
    // The account the fees of the run go to (the file's, else the title's).
    int ContaRetorno = 0;

private:
    void baixarTitulo(const TituloRetorno& r, const db::DataSet& titulo, LinhaRetorno& linha);
    // The bank's fee of the record as a movement of its own; false when the
    // record was already processed by an earlier run.
    bool lancarTarifa(const TituloRetorno& r, int conta, int titulo, LinhaRetorno& linha);
    static bool jaProcessado(const TituloRetorno& r, int conta);
    void registrarProcessado(const TituloRetorno& r, int conta, int titulo, int movimento);

    // What a run reads once instead of per record: whether a month is
    // closed (by year * 100 + month) and a title type's code (by its key).
    QHash<int, bool> mesesFechados_;
    QHash<int, QString> codigosTipo_;
};

}  // namespace kv::finance_collection
