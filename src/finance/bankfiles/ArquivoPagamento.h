#pragma once

#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/TitulosRemessa.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::bankfiles {

// What a payment-file writer takes: the remittance list, the paying account
// with its company, the current company, the file number and the time of
// writing (the clock is the caller's, so a file can be written again
// byte for byte).
struct EntradaRemessa {
    QList<TituloEnvio> remessa;
    ContaPagadora conta;
    EmpresaRemessa empresaAtual;  // code, legal name and CNPJ of the settings; address from its row
    int numeroArquivo = 0;
    QDateTime agora;
};

// The file a writer built: its lines (without line ends, 240 characters
// each), the batches written, and the key of every title whose payment went
// into the file, merged titles included.
struct ArquivoGerado {
    QStringList linhas;
    int lotes = 0;
    QList<int> titulosEnviados;
};

// The file as it is saved: each line in Windows-1252 followed by CR LF.
QByteArray ConteudoArquivo(const QStringList& linhas);

// The integer of an account or title value the file must write as a number;
// `mensagem` is thrown as RemessaErro when it is not one.
int InteiroOuErro(const QString& texto, const QString& mensagem);
// The integer of a text, or `padrao` when it is not one.
qint64 InteiroOu(const QString& texto, qint64 padrao);

// "do título 4711", the owner named when a title's field does not fit.
QString DonoTitulo(int tiRegistro);

}  // namespace kv::finance::bankfiles
