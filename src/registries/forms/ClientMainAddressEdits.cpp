/*
 * Adapts the general party address handling to the client form. It places two search buttons
 * beside their edits, describes the client's column prefix, edits and phones in a setup object,
 * and hands that to the base class.
 */
#include "registries/forms/ClientMainAddressEdits.h"

#include "registries/ClientMainAddress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kv::registries {

namespace {

// A search button beside an edit, in the edit's cell of its grid (the
// client's page has no place of its own for it).
void botaoAoLado(QWidget& form, const char* edit, const char* nome)
{
    // A form without this edit simply gets no button.
    auto* e = form.findChild<QLineEdit*>(QString::fromLatin1(edit));
    if (!e)
        return;
    QWidget* pai = e->parentWidget();
    auto* botao = new QToolButton(pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(QStringLiteral("..."));
    // Clicking the button leaves the focus in the edit, so the click does not count as leaving it.
    botao->setFocusPolicy(Qt::NoFocus);
    if (auto* grade = qobject_cast<QGridLayout*>(pai->layout())) {
        // The index is -1 when the edit sits in a nested layout; the grid is then left alone.
        const int indice = grade->indexOf(e);
        if (indice >= 0) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            // The position must be read before removeWidget, which takes the item out of the grid.
            // The new row layout then goes into the same cell with the same spans.
            grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
            auto* celula = new QHBoxLayout;
            grade->removeWidget(e);
            celula->addWidget(e, 1);
            celula->addWidget(botao);
            grade->addLayout(celula, linha, coluna, linhas, colunas);
        }
    }
}

// Creates the buttons as well as the setup, so it must run once per form; a second call would add
// duplicates under the same names.
PartyAddressSetup enderecoCliente(QWidget& form)
{
    botaoAoLado(form, "DBEdMU_CODIGOMUNICIPIO", "SpBtMU_CODIGOMUNICIPIO");
    botaoAoLado(form, "DBEdCL_PAIS", "spbPaises");
    PartyAddressSetup s;
    s.prefixo = QStringLiteral("CL_");
    s.editEmail = QStringLiteral("DBEdCL_EMAIL");
    s.editSite = QStringLiteral("DBEdit1");
    s.telefonesMascarados = ClientMainAddress::colunasTelefone();
    s.telefonesDigitados = ClientMainAddress::telefonesDigitados();
    s.botaoMunicipio = QStringLiteral("SpBtMU_CODIGOMUNICIPIO");
    s.botaoPais = QStringLiteral("spbPaises");
    return s;
}

}  // namespace

// The setup argument is evaluated before the base constructor starts, so the buttons already exist
// by name when it runs.
ClientMainAddressEdits::ClientMainAddressEdits(QWidget& form, db::DataSet* clientes,
                                               QAbstractButton* cancelar)
    : PartyMainAddressEdits(form, clientes, cancelar, enderecoCliente(form))
{
}

}  // namespace kv::registries
