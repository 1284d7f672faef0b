#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kv::finance::receivables {

// One line of a title's fatura: what was billed, at what unit value.
struct FaturaItem {
    QString descricao;
    Decimal unitario;
    double quantidade = 1;
    Decimal total() const;
};

// The drawn duplicata (A4, two a page) and fatura (Letter, a page a title
// with its lines, subtotal, withheld taxes and total) of receivable titles.
// The rows are those of DuplicataPrint::selecaoGrafica (or any selection of
// the same columns); collection exports one title's fatura through
// faturaDoTitulo. No Widgets: messages go to the callbacks.
class DuplicataLayout {
public:
    // Enables the acceptance elements on the fatura.
    bool ModoDuplicata = false;
    // The duplicata's emission date when valid; otherwise the title's.
    QDate DataEmissao;
    // The fatura's issue date when valid (a collection run's date); otherwise
    // the title's. The print form leaves it null: its fatura shows the title's.
    QDate EmissaoFatura;
    // Which recurring lines belong to the fatura: contract lines or the others.
    bool ComContrato = false;
    QString textoConsentimento =
        QString::fromUtf8("Reconheço(emos) a exatidão desta FATURA DE PRESTAÇÂO DE SERVIÇOS,");
    QImage logo;  // the current company's logo; none prints no logo

    // Shown once per client in this layout's life when the client has
    // neither an invoice nor a standard note.
    std::function<void(const QString&)> aviso;
    // A title whose page could not be prepared: the error's text; the other
    // titles still print.
    std::function<void(const QString&)> erro;

    // Loads the current company's logo, ignoring a failure.
    void carregarLogo();

    ui::ReportDocument fatura(const QList<QVariantMap>& titulos);
    ui::ReportDocument duplicata(const QList<QVariantMap>& titulos);

    // The fatura of one title by key (the graphic selection's columns).
    ui::ReportDocument faturaDoTitulo(int tiRegistro);

    // The lines of a title's fatura in the order they print.
    QList<FaturaItem> itens(const QVariantMap& titulo);

    // The characters 0 to 9 of the text, in order.
    static QString SomenteDigitos(const QString& texto);
    static bool ExisteNotaFiscal(const QString& numero);
    // "10/MARÇO/2026".
    static QString dataEmissao(const QDate& data);

private:
    QSet<int> avisados_;
};

}  // namespace kv::finance::receivables
