#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::reportgen {

// The choices of the client-label window, as typed.
struct EscolhaEtiquetas {
    QString empresa;
    bool porCep = true;      // "CEP", else "Cliente"
    QString inicial, final;  // postal codes (digits) or the five-digit client code
    QString situacao;        // "" every one, else A, I, B or N
    QString tipoCadastro;    // "" every one, else 1 or 2
    enum class Datas { NaoFiltrar, Aniversario, ComContrato, SemContrato };
    Datas datas = Datas::NaoFiltrar;
    QString dataInicial, dataFinal;  // dd/mm/yyyy as typed
    QStringList atividades;          // activity codes in the list's order
};

// The label model's filter: the text with named parameters, in the order
// and spacing the models were written for, and their values (dates as
// dates). `erro` holds the message that stops the print.
struct FiltroEtiquetas {
    QString texto;
    QVariantMap valores;
    QString erro;
};
FiltroEtiquetas montarFiltroEtiquetas(const EscolhaEtiquetas& escolha);

// A typed client code as the window keeps it: its number in five digits
// ("12" is 00012; a text that is no number 00000); blank stays blank.
QString codigoClienteEtiqueta(const QString& digitado);
// The trade name of the client of the user's companies with that reduced
// code (empty without one).
QString fantasiaDoClienteEtiqueta(const QString& reduzido);
// The stored label models (kind "E"): code and name.
QList<QPair<int, QString>> modelosDeEtiqueta();

}  // namespace kv::reportgen
