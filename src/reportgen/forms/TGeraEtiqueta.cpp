/*
 * Edits text-label templates on a character grid, where each field is a small widget laid over the
 * drawing area. While editing, the widgets' pixel geometry is the only record of the layout; it is
 * built from cells on loading and turned back into cells by modeloDaTela on saving. CampoNaGrade
 * and AreaDaEtiqueta pass mouse actions to TGeraEtiqueta, which acts by the current mode and keeps
 * new, moved and resized fields within the first label. Ativar or NovoModelo opens an edit and
 * Salvar or Cancelar closes it, with ajustarEstado called after each change of ativo_ so the
 * controls match.
 */
#include "reportgen/forms/TGeraEtiqueta.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kTituloGeraEtiqueta = QStringLiteral("Geração de Etiqueta");
const QString kCaixaKvMarlo = QStringLiteral("KVMARLO");

int divCelula(int pixels, int celula)
{
    // Snapped down to the cell the pixel falls in, also left of the grid.
    const int v = pixels - AreaDaEtiqueta::kOrigem;
    // With a cell of 10, -1 gives -((1 + 9) / 10) = -1 and -11 gives -2. Plain division would
    // round towards zero and take a point just left of the grid for one in column 0.
    return v >= 0 ? v / celula : -((-v + celula - 1) / celula);
}

}  // namespace

// Fill of the first label, the only one that is edited. kOutras marks its repetitions on the sheet
// and kGrade draws the cell lines.
const QColor AreaDaEtiqueta::kPrimeira = QColor(0xff, 0xff, 0xc4);
const QColor AreaDaEtiqueta::kOutras = QColor(0xe0, 0xe8, 0xf0);
const QColor AreaDaEtiqueta::kGrade = QColor(0xd0, 0xd0, 0xd0);

// ---- a field ------------------------------------------------------------------

CampoNaGrade::CampoNaGrade(TGeraEtiqueta& form, QWidget* area, const CampoEtiquetaTexto& c)
    : QLabel(area), codigo(c.field), alinhamento(c.align == 0 ? 1 : c.align), form_(form)
{
    // Without this a label does not paint the background colour set in its palette.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xff, 0xff, 0x80));
    setPalette(p);
    // Cells become pixels here: left 3, top 2 and width 10 start three columns and two rows from
    // kOrigem and span ten columns. A field is always one row high.
    setGeometry(AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaL * c.left,
                AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaA * c.top, AreaDaEtiqueta::kCelulaL * c.width,
                AreaDaEtiqueta::kCelulaA);
    QFont f = font();
    f.setPixelSize(10);
    setFont(f);
    // Reads codigo and alinhamento, which the initializer list has already set; an align of 0 was
    // taken as 1, left.
    mostrar();
    // A child added to a window that is already visible stays hidden until it is shown.
    show();
}

// Derives text, alignment and frame from the mode, the selection and the field's own data, so it
// has to run again after any of them changes.
void CampoNaGrade::mostrar()
{
    // While moving, the field shows column, row and width in cells, such as "3 x 2 x 10". They
    // count from the grid's origin, not from the label's margin.
    if (form_.modo() == TGeraEtiqueta::Modo::Mover) {
        setText(QString::asprintf("%d x %d x %d", (x() - AreaDaEtiqueta::kOrigem) / AreaDaEtiqueta::kCelulaL,
                                  (y() - AreaDaEtiqueta::kOrigem) / AreaDaEtiqueta::kCelulaA,
                                  width() / AreaDaEtiqueta::kCelulaL));
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        setText(legendaDoCampoEtiqueta(codigo));
        // 2 is right and 3 is centred; every other value falls back to left.
        setAlignment((alinhamento == 2   ? Qt::AlignRight
                      : alinhamento == 3 ? Qt::AlignHCenter
                                         : Qt::AlignLeft) |
                     Qt::AlignVCenter);
    }
    setToolTip(legendaDoCampoEtiqueta(codigo));
    setFrameStyle(form_.selecionado() == this ? QFrame::Panel | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
}

void CampoNaGrade::mousePressEvent(QMouseEvent* e)
{
    // In Origem mode any button opens the menu; in the other modes only the left one counts.
    if (e->button() != Qt::LeftButton && form_.modo() != TGeraEtiqueta::Modo::Origem)
        return;
    // Selection comes first because the menu's actions work on the selected field, not on one
    // passed to them.
    form_.selecionar(this);
    if (form_.modo() == TGeraEtiqueta::Modo::Origem) {
        form_.menuDoCampo(this, e->globalPosition().toPoint());
        return;
    }
    if (form_.modo() != TGeraEtiqueta::Modo::Mover)
        return;
    // Kept in the parent's coordinates: the field moves under the pointer, so its own coordinates
    // would shift during the drag.
    inicio_ = mapToParent(e->position().toPoint());
    geometriaInicial_ = geometry();
    // The last five pixels act as a resize handle: on a field 100 pixels wide, a press at x 95 or
    // beyond resizes and anything before it moves.
    redimensionando_ = e->position().x() >= width() - 5;
    arrastando_ = true;
}

void CampoNaGrade::mouseMoveEvent(QMouseEvent* e)
{
    if (!arrastando_)
        return;
    // The shift is measured from the press and applied to the starting geometry, so the snapping
    // to cells does not add up over many small moves.
    const QPoint d = mapToParent(e->position().toPoint()) - inicio_;
    if (redimensionando_)
        form_.redimensionarCampo(this, geometriaInicial_.width() + d.x());
    else
        form_.moverCampo(this, geometriaInicial_.topLeft() + d);
}

void CampoNaGrade::mouseReleaseEvent(QMouseEvent*)
{
    arrastando_ = false;
    redimensionando_ = false;
}

// ---- the drawing area -----------------------------------------------------------

AreaDaEtiqueta::AreaDaEtiqueta(TGeraEtiqueta& form, QWidget* pai) : QWidget(pai), form_(form)
{
    setObjectName(QStringLiteral("pnlDesenho"));
    // Room for 120 columns by 50 rows, reached through the scroll area around it.
    setMinimumSize(2 + kCelulaL * 120, 2 + kCelulaA * 50);
}

// Paints from the current values of the form's controls, which is why they trigger an update when
// they change. The cells and grid go first, so the shadow and the outline lie on top of them.
void AreaDaEtiqueta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const bool grade = form_.btnGrade->isChecked();
    const QRect primeira = form_.primeiraEtiqueta();
    // The extra one covers a last column cut off by the edge; the rows do the same.
    const int colunas = (width() - kOrigem) / kCelulaL + 1;
    const int linhas = (height() - kOrigem) / kCelulaA + 1;
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < colunas; ++c) {
            const QRect celula(kOrigem + kCelulaL * c, kOrigem + kCelulaA * r, kCelulaL, kCelulaA);
            // The rectangle is in cells, so this asks for a column and row, not a pixel. It must
            // come before the test for the other labels, which also holds for the first one.
            if (primeira.contains(c, r))
                p.fillRect(celula, kPrimeira);
            else if (form_.celulaDeOutraEtiqueta(c, r))
                p.fillRect(celula, kOutras);
            if (grade) {
                p.setPen(kGrade);
                // A one-pixel outline reaches one pixel past its rectangle, so it is shrunk to
                // stay within its own cell.
                p.drawRect(celula.adjusted(0, 0, -1, -1));
            }
        }
    // The first label converted from cells to pixels for its outline.
    const QRect moldura(kOrigem + kCelulaL * primeira.x(), kOrigem + kCelulaA * primeira.y(),
                        kCelulaL * primeira.width(), kCelulaA * primeira.height());
    // The thick grey lines along the bottom and right form a shadow; the black outline is drawn
    // after them.
    p.setPen(QPen(Qt::lightGray, 3));
    p.drawLine(moldura.bottomLeft() + QPoint(3, 2), moldura.bottomRight() + QPoint(2, 2));
    p.drawLine(moldura.topRight() + QPoint(2, 3), moldura.bottomRight() + QPoint(2, 2));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(moldura.adjusted(0, 0, -1, -1));
}

void AreaDaEtiqueta::mousePressEvent(QMouseEvent* e)
{
    // A press on an existing field goes to that field, so only a press on free area arrives here.
    if (form_.modo() == TGeraEtiqueta::Modo::Novo && e->button() == Qt::LeftButton)
        form_.criarCampoEm(e->position().toPoint());
}

// ---- the form ---------------------------------------------------------------------

TGeraEtiqueta::TGeraEtiqueta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GeraEtiqueta"));
    setWindowTitle(kTituloGeraEtiqueta);
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    cbModelo = new QComboBox(this);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->setMinimumWidth(260);
    btnNovoModelo = new QPushButton(QStringLiteral("   &Novo Modelo   "), this);
    btnExcluirModelo = new QPushButton(QStringLiteral("  &Excluir Modelo "), this);
    btnAtivar = new QPushButton(QStringLiteral("&Ativar"), this);
    auto* lbModelo = new QLabel(QStringLiteral("&Modelo"), this);
    lbModelo->setBuddy(cbModelo);
    topo->addWidget(lbModelo);
    topo->addWidget(cbModelo);
    topo->addWidget(btnNovoModelo);
    topo->addWidget(btnExcluirModelo);
    topo->addWidget(btnAtivar);
    topo->addStretch();
    raiz->addLayout(topo);

    auto* rolagem = new QScrollArea(this);
    // Created before the spin boxes because caixa connects each of them to its update slot.
    area = new AreaDaEtiqueta(*this, rolagem);
    rolagem->setWidget(area);
    raiz->addWidget(rolagem, 1);

    auto* baixo = new QGridLayout;
    // Makes a spin box with its caption above it in the given grid column. The default is set
    // before the connection, so it causes no repaint.
    const auto caixa = [this, baixo](const QString& rotulo, int minimo, int maximo, int padrao, int coluna) {
        auto* s = new QSpinBox(this);
        s->setRange(minimo, maximo);
        s->setValue(padrao);
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(s);
        baixo->addWidget(l, 0, coluna);
        baixo->addWidget(s, 1, coluna);
        connect(s, &QSpinBox::valueChanged, area, qOverload<>(&QWidget::update));
        return s;
    };
    seSup = caixa(QStringLiteral("Marg. &Sup."), 0, 10, 1, 0);
    seInf = caixa(QStringLiteral("Marg. &Infer."), 0, 40, 1, 1);
    seEsq = caixa(QStringLiteral("Marg. &Esq."), 0, 30, 1, 2);
    seLin = caixa(QStringLiteral("E&tq.p/Pag."), 0, 40, 2, 3);
    auto* colunas = new QGroupBox(QStringLiteral("Co&luna(s)"), this);
    auto* cl = new QHBoxLayout(colunas);
    grupoColunas_ = new QButtonGroup(this);
    // The button ids run from 1 to 4, so checkedId() gives the number of label columns directly.
    for (int i = 1; i <= 4; ++i) {
        auto* r = new QRadioButton(QString::number(i), colunas);
        rbColunas << r;
        grupoColunas_->addButton(r, i);
        cl->addWidget(r);
    }
    // Index 2 is the button for three columns.
    rbColunas[2]->setChecked(true);
    connect(grupoColunas_, &QButtonGroup::idToggled, area, qOverload<>(&QWidget::update));
    baixo->addWidget(colunas, 0, 4, 2, 1);
    seVer = caixa(QStringLiteral("Esp. &Vert."), 0, 20, 2, 5);
    seHor = caixa(QStringLiteral("Esp. &Horiz."), 0, 50, 1, 6);
    seAlt = caixa(QStringLiteral("&Altura"), 1, 40, 8, 7);
    seCom = caixa(QStringLiteral("&Comprim."), 10, 100, 24, 8);
    raiz->addLayout(baixo);

    auto* botoes = new QHBoxLayout;
    btnOrigem = new QPushButton(QStringLiteral("  &Origem campo "), this);
    btnNovoCampo = new QPushButton(QStringLiteral("   &Novo campo   "), this);
    btnMoverCampo = new QPushButton(QStringLiteral("  &Mover campo  "), this);
    // No button group ties these three together; setModo checks exactly one, and checks it again
    // when the active button is clicked, which would otherwise switch itself off.
    for (QPushButton* b : {btnOrigem, btnNovoCampo, btnMoverCampo}) {
        b->setCheckable(true);
        botoes->addWidget(b);
    }
    btnOrigem->setChecked(true);
    btnGrade = new QPushButton(QStringLiteral("   Exibir &grade   "), this);
    btnGrade->setCheckable(true);
    btnGrade->setChecked(true);
    btnSalvar = new QPushButton(QStringLiteral("  &Salvar         "), this);
    btnCancelar = new QPushButton(QStringLiteral("  &Cancelar    "), this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(btnGrade);
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);

    connect(btnNovoModelo, &QPushButton::clicked, this, &TGeraEtiqueta::NovoModelo);
    connect(btnExcluirModelo, &QPushButton::clicked, this, &TGeraEtiqueta::ExcluirModelo);
    connect(btnAtivar, &QPushButton::clicked, this, &TGeraEtiqueta::Ativar);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btnCancelar, &QPushButton::clicked, this, &TGeraEtiqueta::Cancelar);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnOrigem, &QPushButton::clicked, this, [this] { setModo(Modo::Origem); });
    connect(btnNovoCampo, &QPushButton::clicked, this, [this] { setModo(Modo::Novo); });
    connect(btnMoverCampo, &QPushButton::clicked, this, [this] { setModo(Modo::Mover); });
    connect(btnGrade, &QPushButton::toggled, area, qOverload<>(&QWidget::update));
    // Browsing the list loads each template, but during an edit a change of the combo must not
    // overwrite the layout on screen.
    connect(cbModelo, &QComboBox::currentTextChanged, this, [this](const QString& nome) {
        if (!ativo_)
            carregar(nome);
    });

    resize(1280, 800);
    // Needs all the controls in place, since it loads the first template into them. ajustarEstado
    // follows because it looks at whether the list is empty.
    carregarNomes();
    ajustarEstado();
}

// In cells, not pixels. The initial values give columns 1 to 24 and rows 1 to 8.
QRect TGeraEtiqueta::primeiraEtiqueta() const
{
    return QRect(seEsq->value(), seSup->value(), seCom->value(), seAlt->value());
}

// Tells whether a cell lies in a label of the repeated pattern. With 3 columns, length 24 and
// seVer 2 the step is 26: column 27 is x 26 and starts the second label, column 25 is x 24 and
// falls in the gap, and column 79 is past the third. Downwards the pattern has no limit.
bool TGeraEtiqueta::celulaDeOutraEtiqueta(int coluna, int linha) const
{
    const int x = coluna - seEsq->value();
    const int y = linha - seSup->value();
    if (x < 0 || y < 0)
        return false;
    // seVer is the gap between labels side by side and seHor the one between rows. The minimums of
    // seCom and seAlt keep both steps above zero, so the divisions hold.
    const int passoX = seCom->value() + seVer->value();
    const int passoY = seAlt->value() + seHor->value();
    return x / passoX < grupoColunas_->checkedId() && x % passoX < seCom->value() && y % passoY < seAlt->value();
}

void TGeraEtiqueta::carregarNomes(const QString& escolher)
{
    // Refilling the combo would otherwise load templates along the way; the one load needed is
    // made explicitly at the end.
    const QSignalBlocker b(cbModelo);
    cbModelo->clear();
    try {
        cbModelo->addItems(ModelosEtiquetaTexto().nomes());
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloGeraEtiqueta, QString::fromUtf8(e.what()));
    }
    // A name that is not found gives -1, which becomes the first entry. An empty list selects
    // nothing, and carregar then receives an empty name and shows a blank template without a
    // query.
    const int i = escolher.isEmpty() ? 0 : cbModelo->findText(escolher);
    cbModelo->setCurrentIndex(cbModelo->count() ? std::max(0, i) : -1);
    carregar(cbModelo->currentText());
}

void TGeraEtiqueta::carregar(const QString& nome)
{
    std::optional<ModeloEtiquetaTexto> m;
    if (!nome.isEmpty())
        m = ModelosEtiquetaTexto().carregar(nome);
    // Kept whole because modeloDaTela takes the registro from here. A name with no stored template
    // yields the default one.
    carregado_ = m.value_or(ModeloEtiquetaTexto{});
    novo_ = false;
    mostrarModelo(carregado_);
}

// The old fields are removed before the mode changes and the new ones are created after it, so
// each new field draws itself for Origem at once.
void TGeraEtiqueta::mostrarModelo(const ModeloEtiquetaTexto& m)
{
    // A spin box limits what it is given to its own range, so a stored value outside it is shown,
    // and later saved, as the nearest limit.
    seSup->setValue(m.mSup);
    seInf->setValue(m.mInf);
    seEsq->setValue(m.mEsq);
    seLin->setValue(m.mLin);
    // A column count outside 1 to 4 has no button, so the one already checked stays.
    if (m.mCol >= 1 && m.mCol <= 4)
        rbColunas[m.mCol - 1]->setChecked(true);
    seVer->setValue(m.mVer);
    seHor->setValue(m.mHor);
    seAlt->setValue(m.mAlt);
    seCom->setValue(m.mCom);
    limparCampos();
    setModo(Modo::Origem);
    for (const CampoEtiquetaTexto& c : m.campos)
        novoCampo(c);
    area->update();
}

void TGeraEtiqueta::limparCampos()
{
    // Cleared before the deletion so it never points to a destroyed field. Deleting the widgets
    // also takes them off the drawing area.
    selecionado_ = nullptr;
    qDeleteAll(campos_);
    campos_.clear();
}

// The field belongs to the area as its parent, while campos_ holds the same pointer for saving and
// redrawing; a field deleted on its own must also leave the list.
CampoNaGrade* TGeraEtiqueta::novoCampo(const CampoEtiquetaTexto& c)
{
    auto* campo = new CampoNaGrade(*this, area, c);
    campos_ << campo;
    return campo;
}

ModeloEtiquetaTexto TGeraEtiqueta::modeloDaTela() const
{
    ModeloEtiquetaTexto m;
    // A new template goes out with registro 0, so it does not carry the identity of the template
    // that was loaded before it.
    m.registro = novo_ ? 0 : carregado_.registro;
    m.nome = cbModelo->currentText();
    m.mSup = seSup->value();
    m.mInf = seInf->value();
    m.mEsq = seEsq->value();
    m.mLin = seLin->value();
    m.mCol = grupoColunas_->checkedId();
    m.mVer = seVer->value();
    m.mHor = seHor->value();
    m.mAlt = seAlt->value();
    m.mCom = seCom->value();
    // Fields are placed and sized in whole cells, so these divisions are exact: left 3 is placed
    // at kOrigem plus 3 cells and reads back as 3.
    for (const CampoNaGrade* c : campos_)
        m.campos << CampoEtiquetaTexto{(c->x() - AreaDaEtiqueta::kOrigem) / AreaDaEtiqueta::kCelulaL,
                                       (c->y() - AreaDaEtiqueta::kOrigem) / AreaDaEtiqueta::kCelulaA,
                                       c->width() / AreaDaEtiqueta::kCelulaL, c->codigo, c->alinhamento};
    return m;
}

// Splits the controls in two groups: the choice of template works outside an edit, the layout
// controls only inside one. btnSair stays enabled in both.
void TGeraEtiqueta::ajustarEstado()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cbModelo, btnNovoModelo, btnExcluirModelo, btnAtivar})
        w->setEnabled(!ativo_);
    // Narrows what the loop above enabled: with an empty list there is nothing to delete or
    // activate.
    btnExcluirModelo->setEnabled(!ativo_ && cbModelo->count() > 0);
    btnAtivar->setEnabled(!ativo_ && cbModelo->count() > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{seSup, seInf, seEsq, seLin, seVer, seHor, seAlt, seCom, area,
                                                      btnOrigem, btnNovoCampo, btnMoverCampo, btnGrade, btnSalvar,
                                                      btnCancelar})
        w->setEnabled(ativo_);
    for (QRadioButton* r : rbColunas)
        r->setEnabled(ativo_);
}

void TGeraEtiqueta::setModo(Modo m)
{
    modo_ = m;
    // setChecked does not emit clicked, so this cannot call setModo again.
    btnOrigem->setChecked(m == Modo::Origem);
    btnNovoCampo->setChecked(m == Modo::Novo);
    btnMoverCampo->setChecked(m == Modo::Mover);
    for (CampoNaGrade* c : campos_)
        c->mostrar();
}

void TGeraEtiqueta::selecionar(CampoNaGrade* c)
{
    selecionado_ = c;
    // All fields are redrawn so the one selected before loses its frame.
    for (CampoNaGrade* x : campos_)
        x->mostrar();
}

void TGeraEtiqueta::Ativar()
{
    if (cbModelo->currentText().isEmpty())
        return;
    // Starts from the stored template instead of whatever is left on screen, and clears novo_.
    carregar(cbModelo->currentText());
    ativo_ = true;
    ajustarEstado();
}

void TGeraEtiqueta::NovoModelo()
{
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Novo modelo"));
    d.setLabelText(QStringLiteral("Digite o nome do novo modelo:"));
    d.setTextValue(QStringLiteral("NOVO MODELO"));
    // Cancelling the dialog does not stop the command; it goes on with the default name. Only an
    // empty name or one already in the list ends it here.
    const QString nome =
        (ModalRunner::exec(d) == QDialog::Accepted ? d.textValue() : QStringLiteral("NOVO MODELO")).trimmed().toUpper();
    if (nome.isEmpty() || cbModelo->findText(nome) >= 0)
        return;
    // Answering no removes the fields but keeps the margins, gaps and sizes as they are on screen.
    if (MessageService::question(QStringLiteral("Folha de Pagamento"),
                                 QStringLiteral("Deseja manter o layout atual e copiá-lo para este novo modelo?")) !=
        MessageButton::Yes)
        limparCampos();
    {
        // ativo_ is still false here, so without the blocker selecting the new name would call
        // carregar and replace the layout just kept.
        const QSignalBlocker b(cbModelo);
        cbModelo->addItem(nome);
        cbModelo->setCurrentIndex(cbModelo->count() - 1);
    }
    novo_ = true;
    ativo_ = true;
    ajustarEstado();
}

bool TGeraEtiqueta::Salvar()
{
    // Taken from the screen before carregarNomes below reloads the controls and resets novo_.
    const ModeloEtiquetaTexto m = modeloDaTela();
    try {
        // On either failure ativo_ stays true and the layout remains on screen, so the user can
        // correct it and save again.
        ModelosEtiquetaTexto().gravar(m);
    } catch (const RecusaDaEtiqueta& e) {
        MessageService::error(kTituloGeraEtiqueta, e.mensagem());
        return false;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloGeraEtiqueta, QString::fromUtf8(e.what()));
        return false;
    }
    ativo_ = false;
    // Reselects the saved template by its upper-case name, as the search in the combo
    // distinguishes case, and shows it as stored.
    carregarNomes(m.nome.toUpper());
    ajustarEstado();
    return true;
}

void TGeraEtiqueta::Cancelar()
{
    // A new template exists only in the combo, so its entry is taken out; the blocker leaves the
    // loading to the call below.
    if (novo_) {
        const QSignalBlocker b(cbModelo);
        cbModelo->removeItem(cbModelo->currentIndex());
        cbModelo->setCurrentIndex(cbModelo->count() ? 0 : -1);
    }
    ativo_ = false;
    // Loading the selected template again discards the edits and clears novo_.
    carregar(cbModelo->currentText());
    ajustarEstado();
}

void TGeraEtiqueta::ExcluirModelo()
{
    const QString nome = cbModelo->currentText();
    if (nome.isEmpty())
        return;
    if (MessageService::question(kCaixaKvMarlo, QStringLiteral("Deseja realmente excluir o modelo \"%1\"?").arg(nome)) !=
        MessageButton::Yes)
        return;
    try {
        // The record number is looked up by name at this moment. If the template is already gone
        // there is nothing to delete, and the list is refreshed all the same.
        if (const auto m = ModelosEtiquetaTexto().carregar(nome))
            ModelosEtiquetaTexto().excluir(m->registro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloGeraEtiqueta, QString::fromUtf8(e.what()));
        return;
    }
    carregarNomes();
    ajustarEstado();
}

// Takes a point in the area's pixels and creates a field only inside the first label; elsewhere it
// returns false and the mode stays as it was.
bool TGeraEtiqueta::criarCampoEm(const QPoint& p)
{
    const int c = divCelula(p.x(), AreaDaEtiqueta::kCelulaL);
    const int r = divCelula(p.y(), AreaDaEtiqueta::kCelulaA);
    const QRect primeira = primeiraEtiqueta();
    if (!primeira.contains(c, r))
        return false;
    CampoEtiquetaTexto campo;
    campo.width = std::min(10, primeira.width());
    // Pulled left so the whole field fits: on a label 24 wide starting at column 1, a press in
    // column 20 gives min(20, 1 + 24 - 10) = 15, and the field covers columns 15 to 24.
    campo.left = std::min(c, primeira.x() + primeira.width() - campo.width);
    campo.top = r;
    CampoNaGrade* novo = novoCampo(campo);
    // Changing to Mover lets the next press drag the field instead of creating another, so each
    // new field needs btnNovoCampo again.
    setModo(Modo::Mover);
    selecionar(novo);
    return true;
}

void TGeraEtiqueta::moverCampo(CampoNaGrade* c, const QPoint& p)
{
    const QRect primeira = primeiraEtiqueta();
    const int largura = c->width() / AreaDaEtiqueta::kCelulaL;
    // A field of 10 on a label 24 wide from column 1 may start in columns 1 to 15. A field wider
    // than the label would put the upper limit below the lower one, which std::clamp does not
    // allow, so the inner max pins it to the first column.
    const int coluna = std::clamp(divCelula(p.x(), AreaDaEtiqueta::kCelulaL), primeira.x(),
                                  std::max(primeira.x(), primeira.x() + primeira.width() - largura));
    const int linha = std::clamp(divCelula(p.y(), AreaDaEtiqueta::kCelulaA), primeira.y(),
                                 primeira.y() + primeira.height() - 1);
    c->move(AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaL * coluna,
            AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaA * linha);
    c->mostrar();
}

// Takes a width in pixels and cuts it down to whole cells, at least one and at most up to the
// label's right edge: a field at column 15 of a label ending at 24 can grow to 10.
void TGeraEtiqueta::redimensionarCampo(CampoNaGrade* c, int largura)
{
    const QRect primeira = primeiraEtiqueta();
    const int coluna = (c->x() - AreaDaEtiqueta::kOrigem) / AreaDaEtiqueta::kCelulaL;
    const int celulas = std::clamp(largura / AreaDaEtiqueta::kCelulaL, 1,
                                   std::max(1, primeira.x() + primeira.width() - coluna));
    c->resize(AreaDaEtiqueta::kCelulaL * celulas, AreaDaEtiqueta::kCelulaA);
    c->mostrar();
}

void TGeraEtiqueta::escolherCodigo(int codigo)
{
    if (!selecionado_)
        return;
    selecionado_->codigo = codigo;
    selecionado_->mostrar();
}

void TGeraEtiqueta::alinhar(int alinhamento)
{
    if (!selecionado_)
        return;
    selecionado_->alinhamento = alinhamento;
    selecionado_->mostrar();
}

void TGeraEtiqueta::excluirCampo()
{
    if (!selecionado_)
        return;
    if (MessageService::question(kCaixaKvMarlo, QStringLiteral("Deseja realmente excluir o campo \"%1\"?")
                                                    .arg(legendaDoCampoEtiqueta(selecionado_->codigo))) !=
        MessageButton::Yes)
        return;
    campos_.removeOne(selecionado_);
    delete selecionado_;
    selecionado_ = nullptr;
}

// The actions work on selecionado_, so the field must be selected before this is called.
void TGeraEtiqueta::menuDoCampo(CampoNaGrade* c, const QPoint& onde)
{
    QMenu menu(this);
    // Finds the submenu of a group already met; a new one is added at its first code, so the
    // submenus follow the order of the code list and not the alphabet.
    QMap<QString, QMenu*> grupos;
    for (const CodigoDeCampoEtiqueta& codigo : codigosDeCampoEtiqueta()) {
        const QString grupo = QString::fromUtf8(codigo.grupo);
        if (!grupos.contains(grupo))
            grupos.insert(grupo, menu.addMenu(grupo));
        // Copied so the action keeps its own number after the loop has moved on.
        const int n = codigo.codigo;
        grupos.value(grupo)->addAction(QString::fromUtf8(codigo.legenda), this, [this, n] { escolherCodigo(n); });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("ALINHAR A ESQUERDA"), this, [this] { alinhar(1); });
    menu.addAction(QStringLiteral("ALINHAR A DIREITA"), this, [this] { alinhar(2); });
    menu.addAction(QStringLiteral("CENTRALIZAR"), this, [this] { alinhar(3); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("EXCLUIR CAMPO"), this, [this] { excluirCampo(); });
    Q_UNUSED(c);
    menu.exec(onde);
}

}  // namespace kv::reportgen
