#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstddef>

namespace kv {

// A statement text written in the program's own source: only a string
// literal converts to it, so no text from outside (a file, an edit, a
// setting) can become a statement. Values go in as :names.
class SqlDoPrograma {
public:
    template <std::size_t N> consteval SqlDoPrograma(const char (&text)[N]) : text_(text) {}
    QString text() const { return QString::fromUtf8(text_); }

private:
    const char* text_;
};

// Runs the statement on the main connection with its :names bound from
// `params`; true when it ran, false on any error (nothing is shown).
bool ExecutarSql(SqlDoPrograma sql, const QVariantMap& params = {});

// Sets `campo` of `tabela` to `valorNovo` in the rows whose `campo` is
// `valorAtual` and whose `campoFiltro` is `valorFiltro` (the quotation form
// replacing a participant supplier). Table and columns are named by the
// calling code, the values bound. A database error is shown as
// "Erro ao gravar: " and the server's message (information, "KvGate").
void AtualizarValorCampo(const QString& tabela, const QString& campo, const QString& campoFiltro,
                         const QString& valorFiltro, const QString& valorAtual, const QString& valorNovo);

}  // namespace kv
