#pragma once

#include "nfe/TdmNfe.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::nfe {

// What an export of the portfolio's rows did: the files written, in order,
// and the error that stopped it (empty when none).
struct ResultadoExportacao {
    int gerados = 0;
    QStringList arquivos;
    QString erro;
};

// For every invoice key (marked or not) whose outgoing invoice has a
// protocol, writes its stored signed XML into `pasta` as <NFE_ID>-nfe.xml,
// byte for byte as stored. Rows without protocol, or without invoice, are
// passed over.
ResultadoExportacao exportarXmlCarteira(const QList<int>& registros, const QString& pasta);
// The same with each invoice's DANFE as <NFE_ID>.pdf, drawn by the module.
ResultadoExportacao exportarDanfeCarteira(TdmNfe& dm, const QList<int>& registros, const QString& pasta);

// The end messages of the two exports ("Foram gerado[s] 2 XML[s] na pasta
// selecionada.").
QString mensagemExportacao(int gerados, const QString& tipo);

// The filters the e-mail body quotes.
struct FiltroEmailCarteira {
    QString dataInicial, dataFinal;  // the date boxes' texts
    int parceiro = 2;                // 0 clients, 1 suppliers, 2 every party
    QString nomeParceiro;            // the party name shown beside the code
    QString cfop, descricaoCfop;
};

// The e-mail of the marked NF-e: blind copy and sender name of the company,
// the body of the filters and, for each marked invoice with a protocol, its
// XML and DANFE written into `pasta` ("NFE/EMAIL/" under the program folder).
struct EmailCarteira {
    QString cco, assunto;
    QStringList corpo;
    QStringList anexosXml, anexosPdf;
};
QStringList corpoEmailCarteira(const QString& razaoEmitente, const FiltroEmailCarteira& f);
EmailCarteira montarEmailCarteira(TdmNfe& dm, const QString& empresa, const QList<int>& marcados,
                                  const FiltroEmailCarteira& f, const QString& pasta);

}  // namespace kv::nfe
