/*
 * Edits one supplier's offer within a quotation: supplier, contact, payment terms, freight and
 * items. The dialog works directly on the participant at indice_ in dm_.cotacao, so changes reach
 * the shared quotation while it is still open. For that reason the constructor keeps a copy, which
 * CancelarClick() puts back. Leaving a code field runs its Exit method, and GravarClick() runs
 * them all again before accepting. terminado_ marks that one of the two endings was chosen; until
 * then an editable dialog refuses to close.
 */
#include "purchasing/forms/TfrmParticipantesCotacao.h"

#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmImpRequisicao.h"
#include "purchasing/forms/TfrmItensCotacao.h"
#include "registries/LinkedCompanyScope.h"
#include "ui/ExitCheckScope.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::purchasing {

namespace {

// Used for the grid, the total and the two amount fields. What it writes in EdValorFrete and
// EdEncFinanc is read back by lerValorCampo(), so the mask and that reader have to agree.
QString valorParticipante(const Decimal& d)
{
    return ui::formatNumber(d, QStringLiteral("#,###,##0.00"));
}

}  // namespace

// The participant must already be in the list at `indice`, also when `novo` is true; at() throws
// for a position outside it. `dm` is kept by reference and has to outlive the dialog.
TfrmParticipantesCotacao::TfrmParticipantesCotacao(TDmCotacao& dm, int indice, bool novo, int modelo,
                                                   bool habilitado, QWidget* parent)
    : QDialog(parent), dm_(dm), indice_(indice), novo_(novo), modelo_(modelo), habilitado_(habilitado)
{
    // A full copy, items included, taken before any field can change the participant.
    anterior_ = dm.cotacao.participantes.at(size_t(indice));
    // Only the count is kept, which is enough for CancelarClick() to drop the entries added later.
    liberacoesAntes_ = dm.liberacoes.size();
    setObjectName(QStringLiteral("frmParticipantesCotacao"));
    setWindowTitle(QString::fromUtf8("Participantes da cotação"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EdFornecedor = campoCompras(this, "EdFornecedor", 70);
    EdDescFornecedor = campoCompras(this, "EdDescFornecedor", 0, true);
    EdContato = campoCompras(this, "EdContato", 70);
    EdDescContato = campoCompras(this, "EdDescContato", 0, true);
    EdFormaPagto = campoCompras(this, "EdFormaPagto", 70);
    EdDescFormaPagto = campoCompras(this, "EdDescFormaPagto", 0, true);
    EdValidade = campoCompras(this, "EdValidade", 90);
    EdValorFrete = campoCompras(this, "EdValorFrete", 110);
    EdEncFinanc = campoCompras(this, "EdEncFinanc", 110);
    CbTipoFrete = new QComboBox(this);
    CbTipoFrete->setObjectName(QStringLiteral("CbTipoFrete"));
    CbTipoFrete->addItems({QStringLiteral("Por conta do Fornecedor"), QStringLiteral("Por nossa conta")});
    CkDestFrete = new QCheckBox(QStringLiteral("Destacar o Valor do \nFrete na nota fiscal"), this);
    CkDestFrete->setObjectName(QStringLiteral("CkDestFrete"));
    const std::tuple<const char*, QLineEdit*, QLineEdit*> codigos[] = {
        {"Fornecedor", EdFornecedor, EdDescFornecedor},
        {"Contato", EdContato, EdDescContato},
        {"Forma de Pagto", EdFormaPagto, EdDescFormaPagto}};
    int linha = 0;
    for (const auto& [rotulo, codigo, descricao] : codigos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), this), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(descricao, linha, 2, 1, 3);
        ++linha;
    }
    g->addWidget(new QLabel(QStringLiteral("Validade"), this), linha, 0);
    g->addWidget(EdValidade, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo do Frete"), this), linha, 2);
    g->addWidget(CbTipoFrete, linha, 3);
    ++linha;
    g->addWidget(new QLabel(QStringLiteral("Valor do frete"), this), linha, 0);
    g->addWidget(EdValorFrete, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("% Enc. Financ."), this), linha, 2);
    g->addWidget(EdEncFinanc, linha, 3);
    g->addWidget(CkDestFrete, linha, 4);
    raiz->addLayout(g);
    GridItens = new QTableWidget(0, 9, this);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QString::fromUtf8("Descrição"), QStringLiteral("Und"),
         QString::fromUtf8("Requisição"), QStringLiteral("Qtde"), QStringLiteral("Valor Unit."),
         QStringLiteral("% Desconto"), QStringLiteral("Aliq. de IPI"), QStringLiteral("Valor Total")});
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->horizontalHeader()->setStretchLastSection(true);
    auto* itens = new QHBoxLayout;
    itens->addWidget(GridItens, 1);
    auto* botoesItem = new QVBoxLayout;
    BtnIncluirItem = botaoCompras(this, "BtnIncluirItem", QStringLiteral("Inc&luir"));
    BtnAlterarItem = botaoCompras(this, "BtnAlterarItem", QStringLiteral("Al&terar"));
    BtnExcluirItem = botaoCompras(this, "BtnExcluirItem", QStringLiteral("Excl&uir"));
    LbImportar = new QLabel(QStringLiteral("<a href=\"#\">Importar<br>Requisicao</a>"), this);
    LbImportar->setObjectName(QStringLiteral("LbImportar"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{BtnIncluirItem, BtnAlterarItem, BtnExcluirItem, LbImportar})
        botoesItem->addWidget(w);
    botoesItem->addStretch();
    itens->addLayout(botoesItem);
    raiz->addLayout(itens, 1);
    LbTotal = new QLabel(this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    raiz->addWidget(LbTotal, 0, Qt::AlignRight);
    auto* rodape = new QHBoxLayout;
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addStretch();
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    raiz->addLayout(rodape);

    const ParticipanteCotacao& p = dm.cotacao.participantes.at(size_t(indice));
    EdFornecedor->setText(p.FO_REDUZIDO);
    EdDescFornecedor->setText(p.FO_FANTASIA);
    // Key 0 stands for no contact and is shown as an empty field.
    EdContato->setText(p.FC_REGISTRO ? QString::number(p.FC_REGISTRO) : QString());
    EdDescContato->setText(p.FC_NOME);
    EdFormaPagto->setText(p.FO_CODIGO);
    EdDescFormaPagto->setText(p.FO_DESCRICAO);
    EdValidade->setText(p.PC_DTVALIDADE.isValid() ? p.PC_DTVALIDADE.toString(QStringLiteral("dd/MM/yyyy"))
                                                  : QString());
    EdValorFrete->setText(valorParticipante(p.PC_VLRFRETE));
    EdEncFinanc->setText(valorParticipante(p.PC_ENCFINANC));
    // An empty type counts as "1", the first choice; anything else selects the second. lerTermos()
    // writes back "1" or "2", so an empty type becomes "1" on saving.
    CbTipoFrete->setCurrentIndex(!p.PC_TPFRETE.isEmpty() && p.PC_TPFRETE != QLatin1String("1") ? 1 : 0);
    CkDestFrete->setChecked(p.PC_DESTFRETE == QLatin1String("S"));
    mostrarItens();
    // BtnSair is not in this list, so a dialog opened only for viewing can still be left.
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdFornecedor, EdContato, EdFormaPagto, EdValidade, EdValorFrete, EdEncFinanc, CbTipoFrete,
             CkDestFrete, BtnIncluirItem, BtnAlterarItem, BtnExcluirItem, LbImportar, BtnGravar, BtnCancelar})
        w->setEnabled(habilitado);

    for (QLineEdit* campo : {EdFornecedor, EdContato, EdFormaPagto})
        campo->installEventFilter(this);
    ui::adicionarPesquisa(EdFornecedor, QStringLiteral("SbFornecedor"), [this] {
        QString codigo, registro;
        {
            // The suppliers of the registries the user's companies keep theirs in.
            const registries::LinkedCompanyScope escopo(registries::LinkedCompanyScope::Registro::Fornecedores);
            ui::PesquisaFornecedorReduzido(QString(), codigo, QString(), registro);
        }
        if (!codigo.trimmed().isEmpty()) {
            // setText() does not run the exit check, so FornecedorExit() is called directly to
            // load the supplier found.
            EdFornecedor->setText(codigo.trimmed());
            FornecedorExit();
        }
    });
    ui::adicionarPesquisa(EdFormaPagto, QStringLiteral("SbFormaPagto"), [this] {
        QString codigo, registro;
        ui::PesquisaFormaPagamento(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty()) {
            EdFormaPagto->setText(codigo.trimmed());
            FormaPagtoExit();
        }
    });
    connect(BtnIncluirItem, &QPushButton::clicked, this, &TfrmParticipantesCotacao::IncluirItemClick);
    connect(BtnAlterarItem, &QPushButton::clicked, this, &TfrmParticipantesCotacao::AlterarItemClick);
    connect(BtnExcluirItem, &QPushButton::clicked, this, &TfrmParticipantesCotacao::ExcluirItemClick);
    connect(LbImportar, &QLabel::linkActivated, this, &TfrmParticipantesCotacao::ImportarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmParticipantesCotacao::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmParticipantesCotacao::CancelarClick);
    // Goes through close() so that closeEvent() can refuse while the operation is open.
    connect(BtnSair, &QPushButton::clicked, this, [this] { close(); });
    ui::enterAvancaCampo(this);
    resize(900, 560);
}

// Redraws the grid and the total from the participant. Row r always shows itens[r], and
// AlterarItemClick() and ExcluirItemClick() rely on that, so call it after every change to the
// list and do not let the grid sort by itself.
void TfrmParticipantesCotacao::mostrarItens()
{
    const ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    GridItens->setRowCount(int(p.itens.size()));
    for (int r = 0; r < int(p.itens.size()); ++r) {
        const ItemCotacao& i = p.itens[size_t(r)];
        // The cells follow the order of the nine column headings. A requisition number is padded
        // to six digits, so 123 reads 000123; 0 means the item has no requisition and leaves the
        // cell blank.
        const QStringList c{i.CHAVE,
                            i.PR_DESCRICAO,
                            i.PR_UNDVENDA,
                            i.RQ_NUMERO ? QString::number(i.RQ_NUMERO).rightJustified(6, u'0') : QString(),
                            valorParticipante(i.IT_QTDE),
                            valorParticipante(i.IT_VLRUNIT),
                            valorParticipante(i.IT_VLRDESC),
                            valorParticipante(i.IT_ALIQ),
                            valorParticipante(i.valores().total)};
        for (int k = 0; k < c.size(); ++k)
            GridItens->setItem(r, k, new QTableWidgetItem(c[k]));
    }
    LbTotal->setText(QStringLiteral("Total: ") + valorParticipante(p.TotalGeral()));
}

// Returns false when the supplier is refused, which stops GravarClick(). In a dialog for viewing
// there is nothing to check and the answer is true.
bool TfrmParticipantesCotacao::FornecedorExit()
{
    if (!habilitado_)
        return true;
    try {
        // The model goes along only for a new participant; an existing one passes -1 in its place.
        dm_.DefinirFornecedor(indice_, EdFornecedor->text(), novo_ ? modelo_ : -1);
    } catch (const CotacaoRecusada& e) {
        Aviso(e.texto());
        // The refused code stays in its field for correction; only the name, which no longer
        // matches it, is cleared.
        EdDescFornecedor->clear();
        EdFornecedor->setFocus();
        return false;
    }
    // Read after DefinirFornecedor(), so the fields show what the participant holds now. The
    // payment terms and items are refreshed too, not just the supplier.
    const ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    EdFornecedor->setText(p.FO_REDUZIDO);
    EdDescFornecedor->setText(p.FO_FANTASIA);
    EdFormaPagto->setText(p.FO_CODIGO);
    EdDescFormaPagto->setText(p.FO_DESCRICAO);
    mostrarItens();
    return true;
}

// The contact is optional: an empty field stores key 0 and no name. A refused contact leaves the
// participant's previous one in place, with the focus back on the field.
bool TfrmParticipantesCotacao::ContatoExit()
{
    ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    const QString t = EdContato->text().trimmed();
    if (t.isEmpty()) {
        p.FC_REGISTRO = 0;
        p.FC_NOME.clear();
        EdDescContato->clear();
        return true;
    }
    // The supplier's CFCODIGO is part of the search, so a contact of another supplier is not
    // found. Text that is not a number is looked up as 0.
    const QVariant nome = lerValor(conexaoLeitura(),
                                   QStringLiteral("select FC_NOME from FORCONTATOS where FC_REGISTRO = :C "
                                                  "and CFCODIGO = :F"),
                                   {{"C", t.toLongLong()}, {"F", p.CFCODIGO}});
    if (!nome.isValid()) {
        Aviso(QString::fromUtf8("Contato não cadastrado no cadastro de fornecedor!!!"));
        EdDescContato->clear();
        EdContato->setFocus();
        return false;
    }
    p.FC_REGISTRO = t.toInt();
    p.FC_NOME = nome.toString().trimmed();
    EdDescContato->setText(p.FC_NOME);
    return true;
}

// The user types FO_CODIGO, while the participant also keeps the key FO_REGISTRO, so the two are
// always set or cleared together. An unknown code returns false before the participant is touched.
bool TfrmParticipantesCotacao::FormaPagtoExit()
{
    ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    const QString t = EdFormaPagto->text().trimmed();
    if (t.isEmpty()) {
        p.FO_REGISTRO = 0;
        p.FO_CODIGO.clear();
        p.FO_DESCRICAO.clear();
        EdDescFormaPagto->clear();
        return true;
    }
    const QVariantMap f =
        lerLinha(conexaoLeitura(),
                 QStringLiteral("select FO_REGISTRO, FO_CODIGO, FO_DESCRICAO from FORMAPAGTO "
                                "where FO_CODIGO = cast(:C as varchar(20))"),
                 {{"C", t}});
    if (f.isEmpty()) {
        Aviso(QString::fromUtf8("A  forma de pagto informado é inválida!"));
        EdDescFormaPagto->clear();
        EdFormaPagto->setFocus();
        return false;
    }
    p.FO_REGISTRO = inteiro(f.value("FO_REGISTRO"));
    p.FO_CODIGO = texto(f.value("FO_CODIGO"));
    p.FO_DESCRICAO = texto(f.value("FO_DESCRICAO"));
    EdDescFormaPagto->setText(p.FO_DESCRICAO);
    return true;
}

// A negative position means a new item; otherwise it is an index into the list, which is also the
// grid row.
void TfrmParticipantesCotacao::abrirItem(int posicao)
{
    std::vector<ItemCotacao>& itens = dm_.cotacao.participantes.at(size_t(indice_)).itens;
    const bool novo = posicao < 0;
    // The dialog gets a local copy, so cancelling it leaves the list as it was.
    ItemCotacao item;
    // With three items in the list the new one is numbered 4.
    if (novo)
        item.CO_ITEM = int(itens.size()) + 1;
    else
        item = itens.at(size_t(posicao));
    TfrmItensCotacao dialogo(item, dm_.cotacao.CO_REGISTRO, dm_.cotacao.CECODEMP, this);
    if (ModalRunner::exec(dialogo) != QDialog::Accepted)
        return;
    if (novo) {
        itens.push_back(item);
    } else {
        // The item goes back to its old place before sorting, and may then move: with prices 5, 8
        // and 9, changing the last to 6 gives 5, 6, 8. Equal prices keep their order. After this
        // `posicao` may point to another item. A new item is not sorted and stays at the end until
        // some item is changed.
        itens[size_t(posicao)] = item;
        // Changed items are listed by unit price.
        std::stable_sort(itens.begin(), itens.end(), [](const ItemCotacao& a, const ItemCotacao& b) {
            return a.IT_VLRUNIT < b.IT_VLRUNIT;
        });
    }
    mostrarItens();
}

void TfrmParticipantesCotacao::IncluirItemClick()
{
    // Items belong to a supplier's offer, so none can be added while the supplier field is empty.
    if (EdFornecedor->text().trimmed().isEmpty())
        return;
    abrirItem(-1);
}

void TfrmParticipantesCotacao::AlterarItemClick()
{
    // currentRow() is -1 when no row is current.
    const int linha = GridItens->currentRow();
    if (linha >= 0 && linha < GridItens->rowCount())
        abrirItem(linha);
}

void TfrmParticipantesCotacao::ExcluirItemClick()
{
    const int linha = GridItens->currentRow();
    const std::vector<ItemCotacao>& itens = dm_.cotacao.participantes.at(size_t(indice_)).itens;
    if (linha < 0 || linha >= int(itens.size()))
        return;
    // Removal goes by the item's number, not by its row, since sorting by price makes the two
    // differ.
    dm_.RemoverItem(indice_, itens[size_t(linha)].CO_ITEM);
    mostrarItens();
}

void TfrmParticipantesCotacao::ImportarClick()
{
    ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    // CFCODIGO is 0 while no supplier has been accepted, whatever the field shows.
    if (p.CFCODIGO == 0)
        return;
    TfrmImpRequisicao dialogo(p, dm_.cotacao.CECODEMP, this);
    ModalRunner::exec(dialogo);
    // Redrawn whatever the dialog's result was.
    mostrarItens();
}

// Moves the terms without an exit check of their own from the fields to the participant. The first
// invalid one ends the reading with a message; values stored before it stay in the participant,
// and CancelarClick() still undoes them.
bool TfrmParticipantesCotacao::lerTermos()
{
    ParticipanteCotacao& p = dm_.cotacao.participantes.at(size_t(indice_));
    try {
        p.PC_VLRFRETE = lerValorCampo(EdValorFrete->text(), QStringLiteral("Valor do frete"));
        p.PC_ENCFINANC = lerValorCampo(EdEncFinanc->text(), QStringLiteral("% Enc. Financ."));
        p.PC_DTVALIDADE = lerDataCampo(EdValidade->text(), QStringLiteral("Validade"));
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
    p.PC_TPFRETE = CbTipoFrete->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("2");
    p.PC_DESTFRETE = CkDestFrete->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    return true;
}

void TfrmParticipantesCotacao::GravarClick()
{
    // FornecedorExit() also runs when the field is left, but saving needs a supplier, so the empty
    // field gets its own message here.
    if (EdFornecedor->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("O Fornecedor deve ser informado!"));
        EdFornecedor->setFocus();
        return;
    }
    // The order counts. The supplier comes first because the contact is searched under its
    // CFCODIGO and because FornecedorExit() rewrites the payment fields that FormaPagtoExit() then
    // checks. The first failure skips the rest, so the user sees one message at a time.
    if (!FornecedorExit() || !ContatoExit() || !FormaPagtoExit() || !lerTermos())
        return;
    // Set before accept(), so that the focus lost while closing does not run the checks again.
    terminado_ = true;
    accept();
}

// Undoes everything done since opening: the participant, the added liberacoes and, for a new
// participant, its place in the list.
void TfrmParticipantesCotacao::CancelarClick()
{
    dm_.cotacao.participantes.at(size_t(indice_)) = anterior_;
    // Relies on new entries being appended: with 2 at opening and 4 now, the last two go.
    while (dm_.liberacoes.size() > liberacoesAntes_)
        dm_.liberacoes.removeLast();
    // From here indice_ no longer points to this participant, so nothing that reads it may run
    // afterwards.
    if (novo_)
        dm_.cotacao.participantes.erase(dm_.cotacao.participantes.begin() + indice_);
    // Keeps eventFilter() from running an exit check, which would look up the erased participant
    // when reject() takes the focus away.
    terminado_ = true;
    reject();
}

bool TfrmParticipantesCotacao::eventFilter(QObject* watched, QEvent* event)
{
    // No checks in a dialog for viewing, nor once it has been saved or cancelled.
    if (event->type() == QEvent::FocusOut && habilitado_ && !terminado_) {
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && !ui::IgnorarValidacao(campo)) {
            // A check that shows a message and moves the focus can cause another FocusOut before
            // it has finished. The scope reports that as nested, and the inner check is skipped,
            // so messages do not pile up.
            ui::ExitCheckScope escopo;
            if (!escopo.nested()) {
                if (campo == EdFornecedor)
                    FornecedorExit();
                else if (campo == EdContato)
                    ContatoExit();
                else if (campo == EdFormaPagto)
                    FormaPagtoExit();
            }
        }
    }
    // The event is passed on in every case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

void TfrmParticipantesCotacao::closeEvent(QCloseEvent* event)
{
    // Only a dialog for viewing, or one already saved or cancelled, may close. Otherwise the event
    // is ignored and the window stays open, so the participant is not left half edited.
    if (habilitado_ && !terminado_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kv::purchasing
