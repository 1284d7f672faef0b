/*
 * Builds a window that stays on top, with four lists side by side whose entries can be dragged out
 * as text. The constructor does all the set-up: one lambda makes and fills each list, and the
 * result is kept in a member. When a drag starts, Qt calls mimeData on the list, which turns the
 * dragged entries into plain text. The visible text of an entry is also what gets inserted, so
 * rewording an entry changes what lands in the letter.
 */
#include "reportgen/forms/TFrmLegendaWord.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::reportgen {

// Ownership of the result passes to the caller, so each call makes a new object. Entries with
// empty text are skipped, which keeps the blank last supplier entry from giving an empty pair of
// braces. Cliente.Nome and Cliente.CEP together would give "{Cliente.Nome} {Cliente.CEP}".
QMimeData* ListaDeCampos::mimeData(const QList<QListWidgetItem*>& itens) const
{
    auto* m = new QMimeData;
    QStringList textos;
    for (const QListWidgetItem* i : itens)
        if (!i->text().isEmpty())
            textos << QLatin1Char('{') + i->text() + QLatin1Char('}');
    m->setText(textos.join(QLatin1Char(' ')));
    return m;
}

QStringList ListaDeCampos::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

TFrmLegendaWord::TFrmLegendaWord(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmLegendaWord"));
    setWindowTitle(QStringLiteral("Legenda dos campos possíveis na edição de textos personalizados"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* raiz = new QVBoxLayout(this);
    for (const char* linha :
         {"Para utilizar campos do programa KvMarlo  quando editar um texto personalizado, é necessário atentar-se a "
          "algumas regras:",
          "1º Os campos devem estar entre chaves. Ex.: {Empresa.Razao};", "2º Não podem conter acentos;",
          "3º Devem estar EXATAMENTE como descrito abaixo.", "Lista dos campos disponiveis e sua sintaxe:"}) {
        auto* l = new QLabel(QString::fromUtf8(linha), this);
        l->setWordWrap(true);
        raiz->addWidget(l);
    }
    auto* listas = new QGridLayout;
    // Puts the title in row 0 and the list in row 1 of the given column. DragOnly lets entries out
    // but accepts no drops, so a list can't be reordered or added to by hand.
    const auto lista = [this, listas](int coluna, const QString& titulo, const QStringList& itens) {
        listas->addWidget(new QLabel(titulo, this), 0, coluna);
        auto* l = new ListaDeCampos(this);
        l->addItems(itens);
        l->setDragEnabled(true);
        l->setDragDropMode(QAbstractItemView::DragOnly);
        listas->addWidget(l, 1, coluna);
        return l;
    };
    lbEmpresas = lista(0, QStringLiteral("Empresas"),
                       {"Empresa.Razao", "Empresa.Fantasia", "Empresa.Endereco.Logradouro", "Empresa.Endereco.Numero",
                        "Empresa.Endereco.Complemento", "Empresa.Cnpj", "Empresa.Cidade", "Empresa.Estado",
                        "Empresa.Bairro"});
    lbClientes = lista(1, QStringLiteral("Clientes"),
                       {"Cliente.Nome", "Cliente.Fantasia", "Cliente.Endereco.Logradouro", "Cliente.Endereco.Numero",
                        "Cliente.Endereco.Complemento", "Cliente.CNPJ/CPF", "Cliente.DataCadastro", "Cliente.IE/RG",
                        "Cliente.Cidade", "Cliente.Estado", "Cliente.Bairro", "Cliente.Pais", "Cliente.CEP",
                        "Cliente.Email", "Cliente.CaixaPostal"});
    // Bairro, Cidade and CEP come under Endereco here but directly under Cliente in the client
    // list, so the two sets of names can't be swapped by changing the prefix.
    lbFornecedores = lista(2, QStringLiteral("Fornecedores"),
                           {"Fornecedor.Nome", "Fornecedor.Fantasia", "Fornecedor.Endereco.Logradouro",
                            "Fornecedor.Endereco.Numero", "Fornecedor.Endereco.Complemento",
                            "Fornecedor.Endereco.Bairro", "Fornecedor.Endereco.Cidade", "Fornecedor.Endereco.CEP",
                            "Fornecedor.CNPJ/CPF", "Fornecedor.IE/RG", "Fornecedor.DataCadastro", ""});
    lbOutros = lista(3, QStringLiteral("Outros"),
                     {"Outros.DataEmissao", "Outros.DataEmissaoExtenso", "Outros.DiaEmissao", "Outros.MesEmissao",
                      "Outros.MesExtencoEmissao", "Outros.AnoEmissao"});
    raiz->addLayout(listas, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    b->addWidget(btnOk);
    raiz->addLayout(b);
    connect(btnOk, &QPushButton::clicked, this, &QWidget::close);
    resize(900, 480);
}

}  // namespace kv::reportgen
