#pragma once

#include <QString>
#include <QVariantMap>

#include <array>
#include <stdexcept>

namespace kv::reportgen {

// A range typed in the print module whose dates cannot be read. Nothing is
// printed.
class SelecaoInvalida : public std::runtime_error {
public:
    SelecaoInvalida(int selecao, const QString& mensagem);
    int selecao() const { return selecao_; }
    const QString& mensagem() const { return mensagem_; }

private:
    int selecao_;
    QString mensagem_;
};

// The print module's selection and order of a stored definition: the three
// selections are fields of the definition (R_FILTRO1 to R_FILTRO3, written
// ARQUIVO.CAMPO), each with a typed initial and final value.
class SelecaoDoRelatorio {
public:
    struct Faixa {
        QString inicial;
        QString final;
    };
    struct Condicao {
        QString texto;           // "Where " and the ranges joined by " and "; empty when none
        QVariantMap parametros;  // the typed values, by the texto's parameter names
    };

    // The ranges whose initial and final values are both filled: the field
    // between the two, both included. A value of 10 characters with "/" at
    // the 3rd and 6th is a date dd/mm/yyyy, and then so is the final one
    // (the final day counts whole, also for a field with the time); other
    // values compare as typed. The values travel as parameters; each
    // field is checked against the dictionary and the catalogue first
    // (CampoDoRelatorioInvalido). A date that does not exist throws
    // SelecaoInvalida naming its selection.
    static Condicao condicao(const std::array<QString, 3>& filtros, const std::array<Faixa, 3>& faixas);

    // The order of a report without breaks: each order list's text that is
    // one of the three box titles adds that selection's field; any other
    // text adds nothing. Joined by ",".
    static QString ordem(const std::array<QString, 3>& titulos, const std::array<QString, 3>& filtros,
                         const std::array<QString, 3>& listas);

    // 1, 2 or 3: the first order list holding `texto`; 0 when none does.
    static int caixaDaOrdem(const std::array<QString, 3>& listas, const QString& texto);

    // Drops the box titled `titulo` on order list `lista` (1 to 3): another
    // list holding the same title is emptied, so a title stands in one list.
    static void soltar(std::array<QString, 3>& listas, int lista, const QString& titulo);

    // The title of a selection's box: the dictionary's table and field
    // description ("CLIENTES.CIDADE") or, when the dictionary lacks it, the
    // selection's own text.
    static QString tituloDaSelecao(const QString& filtro);
};

}  // namespace kv::reportgen
