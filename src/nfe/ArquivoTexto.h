#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSqlQuery;

namespace kv::nfe {

// Writes one text file line by line (each line ends CR LF) through
// `escrever`, given the already encoded line. The file is created anew; it
// is removed when `escrever` throws (a half-written file is of no use) or
// when it returns true (the run found an error).
void escreverArquivoTexto(const QString& caminho, const QByteArray& inicio,
                          const std::function<bool(const std::function<void(const QByteArray&)>&)>& escrever);

// The folder with a separator at its end.
QString pastaComSeparador(const QString& pasta);

// An integer read the strict way: throws kv::ConversionError on a text that is not one.
qint64 inteiroEstrito(const QString& texto);

// A state registration without ".", "-", "ISENT", "A" and "O" (in that order, upper case).
QString inscricaoSemLetras(QString texto);

// Runs a prepared query; throws with the engine's message when it fails.
void executarConsulta(QSqlQuery& q);

}  // namespace kv::nfe
