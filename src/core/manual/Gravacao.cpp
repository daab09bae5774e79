// The save and the delete of a manual line.
#include "manual/Gravacao.h"

#include "db/Connection.h"
#include "db/Escrita.h"
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/Comum.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Fornecimento.h"
#include "proposals/Linhas.h"
#include "scope/LidoDaLinha.h"
#include "scope/Submersivel.h"
#include "session/Relogio.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace vortiga::manual {

namespace {

const QStringList& tabelasFamilia()
{
    return escopo::tabelasDasFamilias();
}

// A value as written: a text as it stands, the empty text (never NULL) for an empty one, whatever
// the driver made of an empty field it loaded; other values as they are.
QVariant gravado(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? QVariant(db::textNotNull(v.toString())) : v;
}

// The key columns' condition, "A = ? AND B = ?".
QString condicaoChave(const QStringList& colunasChave)
{
    QStringList partes;
    for (const QString& coluna : colunasChave)
        partes << coluna + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

QString ondeChave(const QStringList& colunasChave)
{
    return QStringLiteral(" WHERE ") + condicaoChave(colunasChave);
}

// The columns with their values as written (gravado).
Colunas gravados(const Colunas& colunas)
{
    Colunas r;
    r.reserve(colunas.size());
    for (const auto& [nome, valor] : colunas)
        r.emplace_back(nome, gravado(valor));
    return r;
}

void insere(const QSqlDatabase& db, const QString& tabela, const QStringList& colunasChave,
            const QVariantList& valoresChave, const Colunas& colunas)
{
    Colunas linha;
    for (int i = 0; i < colunasChave.size(); ++i)
        linha.emplace_back(colunasChave[i], valoresChave.value(i));
    const Colunas valores = gravados(colunas);
    linha.insert(linha.end(), valores.begin(), valores.end());
    db::insereLinha(db, tabela, linha);
}

void atualiza(const QSqlDatabase& db, const QString& tabela, const QStringList& colunasChave,
              const QVariantList& valoresChave, const Colunas& colunas)
{
    db::atualizaLinhas(db, tabela, gravados(colunas), condicaoChave(colunasChave), valoresChave);
}

// Two scope rows the same, field by field (an empty text and a null one alike).
bool mesmoRegistro(const Reg_Aces& a, const Reg_Aces& b)
{
    if (a.ACESSORIO_PARA_BOMBA != b.ACESSORIO_PARA_BOMBA || a.DESCRICAO != b.DESCRICAO || a.QUANTIDADE != b.QUANTIDADE ||
        a.PERC_DESCONTO != b.PERC_DESCONTO || a.VALOR_UNITARIO != b.VALOR_UNITARIO || a.FATOR != b.FATOR ||
        a.CODIGO_SYMIX != b.CODIGO_SYMIX || a.semPreco != b.semPreco)
        return false;
    for (int i = 1; i <= 15; ++i)
        if (a.ca(i) != b.ca(i))
            return false;
    return true;
}

bool mesmoEscopo(const std::vector<Reg_Aces>& a, const std::vector<Reg_Aces>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), mesmoRegistro);
}

// The LINHA_PROPOSTA columns of the charges a line of the editor's own is priced with.
const QStringList& colunasEncargos()
{
    static const QStringList c{QStringLiteral("ENCARGO_EMBALAGEM"), QStringLiteral("ENCARGO_FRETE"),
                               QStringLiteral("ENCARGO_FINANCEIRO"), QStringLiteral("ENCARGO_COMISSAO"),
                               QStringLiteral("ENCARGO_OUTROS")};
    return c;
}

// The columns of `colunas` but those named in `fora`.
Colunas sem(const Colunas& colunas, const QStringList& fora)
{
    Colunas r;
    for (const Coluna& c : colunas)
        if (!fora.contains(c.first, Qt::CaseInsensitive))
            r.push_back(c);
    return r;
}

bool temColuna(const Colunas& colunas, const QString& nome)
{
    return std::any_of(colunas.begin(), colunas.end(),
                       [&nome](const Coluna& c) { return c.first.compare(nome, Qt::CaseInsensitive) == 0; });
}

int conta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return db::scalar(db, sql, valores).toInt();
}

// What the save of the line as stored writes: the family's load of the stored line, with the
// header's fields as the header reads them, saved untouched. Nothing when the line is new, when
// its model takes another editor or family letter now, or when its stored values make no save
// (a damaged value, a field the checks refuse): the line is then written whole.
std::optional<GravacaoManual> gravacaoGuardada(const QSqlDatabase& db, const Familia& f, const CabecalhoLinha& atual)
{
    const ItemCabecalho item = leItem(db, atual.numero, atual.versao, atual.linha);
    if (!item.existe)
        return std::nullopt;
    CabecalhoLinha c = atual;
    aplicaItem(c, item);
    completaLetras(db, c);
    if (c.letraEditor != atual.letraEditor || c.tipoDatasheet != atual.tipoDatasheet)
        return std::nullopt;
    try {
        return f.gravacao(db, f.carrega(db, c));
    } catch (const EntradaInvalida&) {
        return std::nullopt;
    } catch (const db::DataError&) {
        return std::nullopt;
    }
}

QString textoDecimal(Decimal d)
{
    return d.textoCurto();
}

// The control of the editor that shows a column, and its caption: the header's fields, or the
// descriptor's control whose name without its prefix ("e", "cb") is the column's name. Nothing
// found: no control, and the column's name.
std::pair<QString, QString> controleDaColuna(const EstadoLinha& e, const QString& coluna)
{
    static const std::pair<const char*, std::pair<const char*, const char*>> cabecalho[] = {
        {"TAG", {"eTag", "Tag"}}, {"MODELO", {"cbModelo", "Modelo"}}, {"TAMANHO", {"cbTamanho", "Tamanho"}}};
    for (const auto& [col, controle] : cabecalho)
        if (coluna.compare(QLatin1String(col), Qt::CaseInsensitive) == 0)
            return {QLatin1String(controle.first), QString::fromUtf8(controle.second)};
    if (const Familia* f = familia(e.cab.letraEditor)) {
        for (const Pagina& p : f->descritor().paginas) {
            for (const Controle& c : p.controles) {
                qsizetype i = 0;
                while (i < c.nome.size() && c.nome.at(i).isLower())
                    ++i;
                if (c.nome.mid(i).compare(coluna, Qt::CaseInsensitive) != 0)
                    continue;
                QString rotulo = c.rotulo;
                rotulo.remove(QLatin1Char('&'));
                return {c.nome, rotulo.trimmed().isEmpty() ? coluna : rotulo.trimmed()};
            }
        }
    }
    return {QString(), coluna};
}

// Every text longer than its column is refused before anything is written, naming the field, as
// the server would refuse it: both databases keep the same texts.
void confereLarguras(const QSqlDatabase& db, const EstadoLinha& e, const QString& tabela, const Colunas& colunas)
{
    const QHash<QString, int> larguras = db::largurasTexto(db, tabela);
    for (const auto& [nome, valor] : colunas) {
        if (valor.typeId() != QMetaType::QString)
            continue;
        const auto largura = larguras.constFind(nome.toUpper());
        if (largura == larguras.cend() || valor.toString().size() <= *largura)
            continue;
        const auto [controle, rotulo] = controleDaColuna(e, nome);
        throw EntradaInvalida(controle, Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(rotulo).arg(*largura));
    }
}

} // namespace

std::optional<numero::Campo> campoNumericoManual(const QString& controle)
{
    static const QHash<QString, numero::Campo> campos = [] {
        QHash<QString, numero::Campo> h;
        for (const char* c : {"ePeso_Especifico", "eViscosidade", "eVazao_Nominal", "eAltura_Manometrica_Total",
                              "eRotacao_Nominal", "eNpsh_Requerido", "ePotencia_Absorvida_Nominal", "eMotor_Recomendado",
                              "eRotor_Dia_Proj_Int_Hor", "eRotor_Dia_Proj_Ext_Hor", "eRotor_Dia_Proj_Int",
                              "eRotor_Dia_Proj_Ext", "eSolido_Suspensao", "eDiam_Rotor_Projeto", "eCompr_Tot_Grupo_Subsa",
                              "cbMotRotac"})
            h.insert(QLatin1String(c), numero::Campo::decimal());
        // A temperature may be below zero; an efficiency is a percentage.
        h.insert(QStringLiteral("eTemperatura_Operacao"), numero::Campo::comSinal());
        h.insert(QStringLiteral("eRendimento_Nominal"), numero::Campo::decimal().entre(0, 100));
        // Whole numbers: the frequency, the number of pumps, the reference line.
        h.insert(QStringLiteral("cbFrequencia"), numero::Campo::inteiro());
        h.insert(QStringLiteral("eQtd_Bombas"), numero::Campo::inteiro());
        h.insert(QStringLiteral("eLinha_Ref_Altern"), numero::Campo::inteiro());
        return h;
    }();
    const auto i = campos.constFind(controle);
    if (i == campos.constEnd())
        return std::nullopt;
    return *i;
}

double numeroDigitado(const QString& texto, const QString& campo, const QString& rotulo)
{
    const numero::Campo tipo = campoNumericoManual(campo).value_or(numero::Campo::decimal());
    const numero::Leitura l = numero::le(texto, tipo);
    if (!l.lido())
        throw EntradaInvalida(campo, numero::recusa(l, rotulo, tipo));
    return l.valor.value_or(0.0);
}

int inteiroDigitado(const QString& texto, const QString& campo, const QString& rotulo)
{
    numero::Campo tipo = campoNumericoManual(campo).value_or(numero::Campo::inteiro());
    tipo.casas = 0;
    tipo.obrigatorio = true;
    if (!tipo.maximo || *tipo.maximo > std::numeric_limits<int>::max())
        tipo.maximo = std::numeric_limits<int>::max();
    const numero::Leitura l = numero::le(texto, tipo);
    if (!l.lido() || !l.valor)
        throw EntradaInvalida(campo, numero::recusa(l, rotulo, tipo));
    return int(*l.valor);
}

int numeroPolos(const QString& rotacao, const QString& frequencia)
{
    const std::optional<double> v = lerNumeroFinito(rotacao.trimmed());
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9)
        return 0;
    return escopo::submersivel::numPolos(QString::number(qint64(*v)), frequencia.trimmed()).toInt();
}

QString frequenciaDigitada(const EstadoLinha& e)
{
    const QString campo = QStringLiteral("cbFrequencia");
    const QString texto = e.texto(campo).trimmed();
    // A frequency not chosen is stored as none, never as a frequency.
    if (texto.isEmpty())
        return QString();
    const int hz = inteiroDigitado(texto, campo, QStringLiteral("Frequência"));
    if (hz < 1 || hz > 99)
        throw EntradaInvalida(campo, Mensagem("A frequência deve ser um número inteiro de 1 a 99 Hz: %1").arg(texto));
    return QString::number(hz);
}

void validaCabecalho(const EstadoLinha& e)
{
    const CabecalhoLinha& c = e.cab;
    if (c.modelo.isEmpty())
        throw EntradaInvalida(QStringLiteral("cbModelo"), Mensagem("Modelo Obrigatório!"));
    if (c.tamanho.isEmpty())
        throw EntradaInvalida(QStringLiteral("cbTamanho"), Mensagem("Tamanho Obrigatório!"));
    if (c.linha < 1)
        throw EntradaInvalida(QStringLiteral("cbLinha_Proposta"), Mensagem("Escolha o item da proposta."));
    const int qtd = inteiroDigitado(c.qtdBombas, QStringLiteral("eQtd_Bombas"), QStringLiteral("Quantidade"));
    if (qtd < 1)
        throw EntradaInvalida(QStringLiteral("eQtd_Bombas"), Mensagem("A quantidade de bombas deve ser de 1 ou mais."));
    if (c.alternativa) {
        const int ref = inteiroDigitado(c.refAltern, QStringLiteral("eLinha_Ref_Altern"), QStringLiteral("Alternativa do ítem"));
        if (ref < 1 || ref == c.linha)
            throw EntradaInvalida(QStringLiteral("eLinha_Ref_Altern"),
                                  Mensagem("Informe o item básico de que este item é alternativa."));
    }
    if (e.planilha.n() == 0 || e.planilha.itens.front().quantidade.ehZero())
        throw EntradaInvalida(QStringLiteral("plPrecos"),
                              Mensagem("A quantidade da primeira linha da planilha de preços não pode ser zero."));
    // The line has one quantity: the unit price is the sheet's total over the first row's
    // quantity, the proposal counts the header's.
    if (e.planilha.itens.front().quantidade != Decimal(qtd))
        throw EntradaInvalida(QStringLiteral("plPrecos"),
                              Mensagem("A quantidade da primeira linha da planilha de preços (%1) difere da quantidade "
                                       "do item (%2): corrija uma das duas.")
                                  .arg(e.planilha.itens.front().quantidade.textoCurto())
                                  .arg(qtd));
    if (std::optional<Mensagem> recusa = e.planilha.recusaGravacao())
        throw EntradaInvalida(QStringLiteral("plPrecos"), std::move(*recusa));
}

const QStringList& colunasPropriasComuns()
{
    static const QStringList c{QStringLiteral("TIPO_SELECAO"), QStringLiteral("VISCOSIDADE_UNIDADE"),
                               QStringLiteral("TIPO_DATASHEET")};
    return c;
}

Colunas colunasComunsLinha(const EstadoLinha& e, const QString& tipoDatasheet)
{
    const CabecalhoLinha& c = e.cab;
    const std::optional<Decimal> unitario = e.planilha.precoUnitario();
    return {
        {QStringLiteral("TAG"), c.tag},
        {QStringLiteral("QTD_BOMBAS"), lerInteiro(c.qtdBombas).value_or(0)},
        {QStringLiteral("TIPO_SELECAO"), QStringLiteral("S")},
        {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
        {QStringLiteral("DATA_LINHA"), relogio::hoje().toString(Qt::ISODate)},
        {QStringLiteral("TIPO_DATASHEET"), tipoDatasheet},
        {QStringLiteral("VALOR_UNITARIO"), e.planilha.total().paraDouble()},
        {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), unitario ? unitario->paraDouble() : 0.0},
        {QStringLiteral("MODELO"), c.modelo},
        {QStringLiteral("TAMANHO"), c.tamanho},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), c.alternativa ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("LINHA_REF_ALTERN"), c.alternativa ? lerInteiro(c.refAltern).value_or(0) : 0},
        {QStringLiteral("ENCARGO_EMBALAGEM"), e.planilha.encargos[0].paraDouble()},
        {QStringLiteral("ENCARGO_FRETE"), e.planilha.encargos[1].paraDouble()},
        {QStringLiteral("ENCARGO_FINANCEIRO"), e.planilha.encargos[2].paraDouble()},
        {QStringLiteral("ENCARGO_COMISSAO"), e.planilha.encargos[3].paraDouble()},
        {QStringLiteral("ENCARGO_OUTROS"), e.planilha.encargos[4].paraDouble()},
    };
}

Reg_Aces regDaPlanilha(const PlanilhaManual& p, int item, const QString& tipo, const QString& descricao)
{
    Reg_Aces r;
    Inic_Reg_Aces(r);
    r.ACESSORIO_PARA_BOMBA = tipo;
    r.DESCRICAO = descricao.isEmpty() ? nomeDoAcessorio(tipo) : descricao;
    // A row the sheet has no item row for is priced with the set: it carries no price.
    r.semPreco = item < 0 || item >= p.n();
    if (r.semPreco)
        r.VALOR_UNITARIO.clear();
    if (item >= 0 && item < p.n()) {
        r.daPlanilha = true;
        r.itemPlanilha = item;
        const ItemManual& i = p.itens[std::size_t(item)];
        r.QUANTIDADE = textoDecimal(i.quantidade);
        r.VALOR_UNITARIO = textoDecimal(i.valor);
        r.FATOR = textoDecimal(i.fator);
        r.PERC_DESCONTO = textoDecimal(i.desconto);
    }
    return r;
}

db::RetratoLinhas retrataLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, bool trava)
{
    CabecalhoLinha cab;
    cab.numero = numero;
    cab.versao = versao;
    cab.linha = linha;
    return retrataLinha(db, cab, trava);
}

db::RetratoLinhas retrataLinha(const QSqlDatabase& db, const CabecalhoLinha& cab, bool trava)
{
    db::RetratoLinhas r;
    const QVariantList k = chave(cab);
    db::retrata(r, db, QStringLiteral("SELECT * FROM LINHA_PROPOSTA") + kOndeChave, k, {}, QStringLiteral("LINHA_PROPOSTA"),
                trava);
    for (const QString& tabela : tabelasFamilia())
        if (db::tableExists(db, tabela))
            db::retrata(r, db, QStringLiteral("SELECT * FROM ") + tabela + kOndeChave, k, {QStringLiteral("TIPO_DATASHEET")},
                        tabela + QLatin1Char(' '), trava);
    db::retrata(r, db, QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave, k,
                {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("ACESSORIO_PARA_BOMBA")}, QStringLiteral("ACESSORIO_LIN_PROPOSTA "),
                trava);
    return r;
}

namespace {

// The scope rows of a list by their kind; nothing when a kind occurs twice.
std::optional<std::map<QString, const Reg_Aces*>> porTipo(const std::vector<Reg_Aces>& regs)
{
    std::map<QString, const Reg_Aces*> m;
    for (const Reg_Aces& r : regs)
        if (!m.emplace(r.ACESSORIO_PARA_BOMBA, &r).second)
            return std::nullopt;
    return m;
}

// The columns of a row whose figures make the line's price: the editor's sheet priced the line
// with them, so its row holds them as the sheet shows them.
bool colunaDePreco(const QString& coluna)
{
    static const QStringList c{QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_UNITARIO"), QStringLiteral("PERC_DESCONTO"),
                               QStringLiteral("FATOR")};
    return c.contains(coluna);
}

// The scope rows of a stored line written with what the user changed on the editor, every column
// the editor does not show kept: a row of a kind the editor writes (`novas`) and wrote from the line
// as stored (`carregadas`) takes the figures of the sheet where they differ from the stored ones
// and, of its other columns, those that differ from what the editor wrote from the line as stored;
// a row the user added is written whole, one he took out is deleted; a row the editor does not
// write is left as stored. On a line that keeps its kind (`mantemTipo`) the figures too are written
// only where they differ from what the editor wrote from the line as stored. False, writing
// nothing, when a kind occurs twice in either list (the caller then writes the rows whole).
bool mesclaEscopo(const QSqlDatabase& db, const CabecalhoLinha& c, const QString& letra, const std::vector<Reg_Aces>& carregadas,
                  const std::vector<Reg_Aces>& novas, bool mantemTipo)
{
    const auto antes = porTipo(carregadas);
    const auto agora = porTipo(novas);
    if (!antes || !agora)
        return false;
    QStringList tipos;
    for (const auto& [t, _] : *antes)
        tipos << t;
    for (const auto& [t, _] : *agora)
        if (!tipos.contains(t))
            tipos << t;
    const ChaveLinha ch{c.numero, c.versao, c.linha, letra};
    // The rows stored under the editor's letter, by kind, read once.
    QHash<QString, QSqlRecord> guardadas;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave +
                                       QStringLiteral(" AND TIPO_DATASHEET = ?"),
                               chave(c) << letra);
        while (q.next()) {
            const QString tipo = q.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
            if (!guardadas.contains(tipo))
                guardadas.insert(tipo, q.record());
        }
    }
    const QString onde = kOndeChave + QStringLiteral(" AND TIPO_DATASHEET = ? AND ACESSORIO_PARA_BOMBA = ?");
    for (const QString& tipo : tipos) {
        const auto a = antes->find(tipo);
        const auto n = agora->find(tipo);
        const QVariantList chaveRow = chave(c) << letra << tipo;
        const auto g = guardadas.constFind(tipo);
        const std::optional<QSqlRecord> guardada = g == guardadas.cend() ? std::nullopt : std::optional<QSqlRecord>(*g);
        if (n == agora->end()) {
            // Taken out on the editor.
            if (guardada)
                db::exec(db, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA") + onde, chaveRow);
            continue;
        }
        const std::vector<std::pair<QString, QVariant>> colunas = colunasReg_Aces(*n->second);
        if (a == antes->end() || !guardada) {
            // Added on the editor (or a row of the editor's own the line did not have): whole, unless
            // it is the one the editor made up from the line as stored and nobody changed it.
            if (!guardada && a != antes->end() && mesmoRegistro(*a->second, *n->second))
                continue;
            if (guardada)
                db::exec(db, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA") + onde, chaveRow);
            Insere_Reg_Aces(db, *n->second, ch);
            continue;
        }
        const std::vector<std::pair<QString, QVariant>> carregada = colunasReg_Aces(*a->second);
        // On a line of the editor's own the figures of a row of the sheet are the sheet's. A row the
        // sheet has no item row for (priced with the set) keeps its stored ones, unless its price
        // would count them: it then takes the editor's, which count for nothing. A line that keeps
        // its kind is priced by its own rule from its rows as its road wrote them: a figure is
        // written only when the user changed it (a price left empty stays empty, a kit's quantity
        // stays the pumps').
        const Reg_Aces& nova = *n->second;
        const bool contaGuardada = guardada->value(QStringLiteral("QUANTIDADE")).toDouble() != 0 &&
                                   !guardada->value(QStringLiteral("VALOR_UNITARIO")).isNull();
        const bool contaNova = !semPrecoProprio(nova) && lerNumeroFinito(nova.QUANTIDADE).value_or(0) != 0;
        const bool figurasDoEditor = nova.daPlanilha || (contaGuardada && !contaNova);
        Colunas mudadas;
        for (size_t i = 0; i < colunas.size(); ++i) {
            const auto& [coluna, valor] = colunas[i];
            const bool muda = colunaDePreco(coluna) && !mantemTipo
                                  ? figurasDoEditor && !propostas::mesmoGuardado(guardada->value(coluna), valor)
                                  : !propostas::mesmoValor(carregada[i].second, valor);
            if (muda)
                mudadas.emplace_back(coluna, valor);
        }
        // A row the client supplies (as it stays, with what changes of it) keeps no price of the
        // maker's, whatever the editor's sheet holds for its kind.
        const auto depois = [&](const char* coluna) {
            for (const auto& [c, v] : mudadas)
                if (c == QLatin1String(coluna))
                    return v.toString();
            return guardada->value(QLatin1String(coluna)).toString();
        };
        if (propostas::foraDoFornecimento(tipo, depois("CA1"), depois("CA6"))) {
            mudadas.erase(std::remove_if(mudadas.begin(), mudadas.end(),
                                         [](const auto& c) { return c.first == QLatin1String("VALOR_UNITARIO"); }),
                          mudadas.end());
            if (!guardada->value(QStringLiteral("VALOR_UNITARIO")).isNull())
                mudadas.emplace_back(QStringLiteral("VALOR_UNITARIO"), QVariant(QMetaType(QMetaType::Double)));
        }
        if (!mudadas.empty())
            db::atualizaLinhas(db, QStringLiteral("ACESSORIO_LIN_PROPOSTA"), mudadas,
                               condicaoChave({QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                                              QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("TIPO_DATASHEET"),
                                              QStringLiteral("ACESSORIO_PARA_BOMBA")}),
                               chaveRow);
    }
    return true;
}

} // namespace

std::optional<Mensagem> recusaEscopo(const QSqlDatabase& db, const Familia& f, const CabecalhoLinha& cab)
{
    if (!cab.linhaExiste)
        return std::nullopt;
    const std::optional<GravacaoManual> g = gravacaoGuardada(db, f, cab);
    if (!g)
        return std::nullopt;
    // The kinds whose figures the editor's sheet holds.
    QStringList doEditor;
    for (const Reg_Aces& r : g->escopo)
        if (r.daPlanilha)
            doEditor << r.ACESSORIO_PARA_BOMBA;
    // Under the build-up sheet's rule (a line that keeps its kind) a row it passes over is no part
    // of the price.
    const std::optional<QSqlRecord> linha = linhaGravada(db, cab);
    const precos::RegraPreco regra =
        mantemSeuTipo(linha, g->tipoDatasheet) ? precos::RegraPreco::Planilha : precos::RegraPreco::Editor;
    QStringList fora;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO FROM "
                                          "ACESSORIO_LIN_PROPOSTA") +
                               kOndeChave + QStringLiteral(" AND TIPO_DATASHEET = ? ORDER BY ACESSORIO_PARA_BOMBA"),
                           chave(cab) << g->tipoDatasheet);
    while (q.next()) {
        const QString tipo = q.value(0).toString();
        if (doEditor.contains(tipo) || q.value(3).isNull() || q.value(3).toDouble() == 0 || q.value(2).toDouble() == 0 ||
            precos::passaAoLado(regra, g->tipoDatasheet, tipo))
            continue;
        const QString descricao = q.value(1).toString().trimmed();
        fora << (descricao.isEmpty() ? nomeDoAcessorio(tipo) : descricao);
    }
    if (fora.isEmpty())
        return std::nullopt;
    return Mensagem("O item %1 não pode ser aberto neste editor: tem itens de escopo com preço que o editor não mostra (%2), "
                    "que o preço do editor deixaria de fora. Altere o item nos formulários de escopo e na Composição de "
                    "Preços.")
        .arg(cab.linha)
        .arg(fora.join(QStringLiteral(", ")));
}

EstadoLinha abreLinha(const QSqlDatabase& db, const Familia& f, const CabecalhoLinha& cab)
{
    // A line whose price holds rows the editor cannot show is not opened: a save would price it
    // without them.
    if (const std::optional<Mensagem> recusa = recusaEscopo(db, f, cab))
        throw LinhaRecusada(*recusa);
    // Read before the load: a change that comes between them refuses the save rather than being
    // written over.
    db::RetratoLinhas lida = retrataLinha(db, cab);
    EstadoLinha e = cab.linhaExiste ? f.carrega(db, cab) : f.nova(db, cab);
    e.lida = std::move(lida);
    return e;
}

namespace {

db::RetratoLinhas grava(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e,
                        const GravacaoManual& dada, const std::function<std::optional<GravacaoManual>()>& carregada)
{
    GravacaoManual g = dada;
    propostas::escreveDensidade(g.linha);
    const CabecalhoLinha& c = e.cab;
    const QString letra = c.tipoDatasheet;
    confereLarguras(db, e, QStringLiteral("LINHA_PROPOSTA"), g.linha);
    confereLarguras(db, e, g.tabelaFamilia, g.familia);
    try {
        db::Transaction t(db);
        propostas::exigeAlteracao(db, autor, c.numero, c.versao);
        // The rows the editor read, unless another save changed them since.
        std::optional<db::RetratoLinhas> agora;
        if (e.lida) {
            agora = retrataLinha(db, c, true);
            if (const std::optional<db::DiferencaRetrato> d = db::diferenca(*e.lida, *agora))
                throw LinhaDesatualizada(Mensagem("O item %1 da proposta %2 revisão %3 não foi gravado: %4 depois que o "
                                                  "editor abriu o item. Feche o editor e abra o item de novo para ver o "
                                                  "que está gravado.")
                                             .arg(c.linha)
                                             .arg(c.numero)
                                             .arg(c.versao)
                                             .parte(db::mudancaDaLinha(d->mudanca, escopo::linhaNomeada(*e.lida, *agora, *d, c.linha))));
        }
        const QStringList chaveLinha{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                                     QStringLiteral("LINHA_PROPOSTA")};
        const QStringList chaveFamilia = chaveLinha + QStringList{QStringLiteral("TIPO_DATASHEET")};
        const QVariantList valoresFamilia = chave(c) << letra;

        // What is stored, and what the save of the line as stored writes.
        const std::optional<QSqlRecord> guardada = linhaGravada(db, c);
        std::optional<GravacaoManual> antes;
        if (guardada)
            antes = carregada();
        if (antes)
            propostas::escreveDensidade(antes->linha);
        if (antes && (antes->tabelaFamilia != g.tabelaFamilia || antes->tipoDatasheet != g.tipoDatasheet))
            antes.reset();
        // A line another road made keeps its kind, and with it its pages and its pricing rule: the
        // codes the editor sets on its own lines (its kind, its viscosity unit, its family letter and
        // fixed codes) and the charges of its own are not written; what the user changed is.
        const bool mantemTipo = mantemSeuTipo(guardada, g.tipoDatasheet);
        const QStringList proprias = colunasPropriasComuns() + g.proprias;
        if (mantemTipo) {
            const QStringList fora = proprias + colunasEncargos();
            g.linha = sem(g.linha, fora);
            g.familia = sem(g.familia, fora);
            if (antes) {
                antes->linha = sem(antes->linha, fora);
                antes->familia = sem(antes->familia, fora);
            }
        }
        const std::optional<propostas::ColunasLinha> linhaAntes =
            antes ? std::optional<propostas::ColunasLinha>(antes->linha) : std::nullopt;
        const std::optional<propostas::ColunasLinha> familiaAntes =
            antes ? std::optional<propostas::ColunasLinha>(antes->familia) : std::nullopt;

        // A line is of one family: rows of its key in another family table, or of another
        // letter, are left over from what the line was before; a line that keeps its kind keeps
        // them with every other row its road wrote and the editor does not.
        QStringList sobras;
        for (const QString& tabela : mantemTipo ? QStringList() : tabelasFamilia()) {
            if (!db::tableExists(db, tabela))
                continue;
            QString onde = kOndeChave;
            QVariantList v = chave(c);
            if (tabela == g.tabelaFamilia) {
                onde += QStringLiteral(" AND TIPO_DATASHEET <> ?");
                v << letra;
            }
            if (conta(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela + onde, v) > 0)
                sobras << tabela;
        }
        const std::optional<QSqlRecord> familiaGuardada =
            db::first(db, QStringLiteral("SELECT * FROM ") + g.tabelaFamilia + ondeChave(chaveFamilia), valoresFamilia);
        const bool familiaExiste = familiaGuardada.has_value();
        const Colunas familia =
            familiaExiste ? propostas::colunasMudadas(g.familia, familiaAntes, *familiaGuardada, proprias) : g.familia;
        // A line that keeps its kind and has no row in the editor's family table (a drainage set of a
        // series catalogued as horizontal, whose pages read its horizontal row) gets one only when
        // the user typed into its fields.
        const bool familiaNova =
            !familiaExiste && !(mantemTipo && antes && propostas::colunasMudadas(g.familia, familiaAntes, QSqlRecord(), {}).empty());
        const bool escopoOutraLetra =
            !mantemTipo && conta(db,
                                   QStringLiteral("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave +
                                       QStringLiteral(" AND (TIPO_DATASHEET IS NULL OR TIPO_DATASHEET <> ?)"),
                                   valoresFamilia) > 0;
        const bool escopoMudou = !antes || !mesmoEscopo(antes->escopo, g.escopo);
        Colunas linha;
        if (guardada) {
            linha = propostas::colunasMudadas(g.linha, linhaAntes, *guardada, proprias);
            // The viscosity typed goes with the editor's unit.
            if (mantemTipo && temColuna(linha, QStringLiteral("VISCOSIDADE")) &&
                !propostas::mesmoGuardado(guardada->value(QStringLiteral("VISCOSIDADE_UNIDADE")), QStringLiteral("cSt")))
                linha.emplace_back(QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt"));
        }
        // Rows of the key in another family table or under another letter go with a save that
        // changes the line; a save that changes nothing else leaves them as stored.
        const bool mudou = !guardada || !linha.empty() || familiaNova || !familia.empty() || escopoMudou;
        // A save that changes nothing writes nothing: not the line's date, not the totals.
        if (!mudou) {
            db::RetratoLinhas gravada = agora ? std::move(*agora) : retrataLinha(db, c);
            t.commit();
            return gravada;
        }

        if (guardada) {
            const bool temData = std::any_of(g.linha.begin(), g.linha.end(),
                                             [](const Coluna& col) { return col.first == propostas::kDataLinha; });
            if (temData && propostas::dataDaLinhaMuda(g.tipoDatasheet, true))
                linha.emplace_back(propostas::kDataLinha, relogio::hoje().toString(Qt::ISODate));
            atualiza(db, QStringLiteral("LINHA_PROPOSTA"), chaveLinha, chave(c), linha);
        } else {
            insere(db, QStringLiteral("LINHA_PROPOSTA"), chaveLinha, chave(c), g.linha);
        }

        for (const QString& tabela : sobras) {
            QVariantList v = chave(c);
            QString sql = QStringLiteral("DELETE FROM ") + tabela + kOndeChave;
            if (tabela == g.tabelaFamilia) {
                sql += QStringLiteral(" AND TIPO_DATASHEET <> ?");
                v << letra;
            }
            db::exec(db, sql, v);
        }
        if (familiaExiste)
            atualiza(db, g.tabelaFamilia, chaveFamilia, valoresFamilia, familia);
        else if (familiaNova)
            insere(db, g.tabelaFamilia, chaveFamilia, valoresFamilia, g.familia);

        if (escopoMudou || escopoOutraLetra) {
            // A stored line keeps every column of its rows the editor does not show; a new one,
            // or one the editor cannot load as stored, is written whole.
            if (escopoOutraLetra)
                db::exec(db,
                         QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave +
                             QStringLiteral(" AND (TIPO_DATASHEET IS NULL OR TIPO_DATASHEET <> ?)"),
                         valoresFamilia);
            // A line that keeps its kind, whose stored values make no save to compare with, has each
            // row the editor writes written whole and keeps the others.
            const std::vector<Reg_Aces> nenhuma;
            if (!(antes || mantemTipo) || !mesclaEscopo(db, c, letra, antes ? antes->escopo : nenhuma, g.escopo, mantemTipo)) {
                db::exec(db, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave, chave(c));
                const ChaveLinha ch{c.numero, c.versao, c.linha, letra};
                for (const Reg_Aces& r : g.escopo)
                    Insere_Reg_Aces(db, r, ch);
            }
        }

        Atualiza_Totais(db, c.numero, c.versao);
        db::RetratoLinhas gravada = retrataLinha(db, c);
        t.commit();
        return gravada;
    } catch (const propostas::AlteracaoRecusada&) {
        throw;
    } catch (const StatusDesatualizado&) {
        throw;
    } catch (const LinhaDesatualizada&) {
        throw;
    } catch (const db::DbError& erro) {
        throw erro.noPasso(Mensagem("O item %1 da proposta %2 revisão %3 não foi gravado: %4")
                               .arg(c.linha)
                               .arg(c.numero)
                               .arg(c.versao));
    }
}

// A control of the editor by its name: its caption (without the shortcut mark) and its page's.
struct ControleNaTela {
    const Controle* controle = nullptr;
    QString rotulo;
    QString pagina;
};

ControleNaTela controleNaTela(const Descritor& d, const QString& nome)
{
    for (const Pagina& p : d.paginas)
        for (const Controle& c : p.controles)
            if (c.nome == nome)
                return {&c, QString(c.rotulo).remove(QLatin1Char('&')).trimmed(), p.titulo};
    return {};
}

} // namespace

std::optional<EntradaInvalida> linhaDaPlanilhaNaoGravada(const Familia& f, const EstadoLinha& e, const GravacaoManual& g)
{
    const PlanilhaManual& p = e.planilha;
    const std::vector<LinhaPlano> plano = f.plano(e);
    for (int i = 0; i < p.n(); ++i) {
        const ItemManual& item = p.itens[std::size_t(i)];
        if (item.quantidade.ehZero())
            continue;
        if (std::any_of(g.escopo.begin(), g.escopo.end(), [i](const Reg_Aces& r) { return r.itemPlanilha == i; }))
            continue;
        const LinhaPlano* l = i < int(plano.size()) ? &plano[std::size_t(i)] : nullptr;
        QString descricao = item.descricao.trimmed();
        if (descricao.isEmpty() && l)
            descricao = l->descricao;
        const ControleNaTela c = l ? controleNaTela(f.descritor(), l->controle) : ControleNaTela{};
        if (!c.controle)
            return EntradaInvalida(QStringLiteral("plPrecos"),
                                   Mensagem("A linha %1 da planilha de preços (%2) tem quantidade, mas não é gravada como "
                                            "item de escopo: zere a quantidade da linha.")
                                       .arg(i + 1)
                                       .arg(descricao));
        if (c.controle->tipo == TipoControle::Caixa)
            return EntradaInvalida(c.controle->nome,
                                   Mensagem("A linha %1 da planilha de preços (%2) tem quantidade, mas só é gravada com "
                                            "\"%3\" marcado na página \"%4\": marque \"%3\" ou zere a quantidade da linha.")
                                       .arg(i + 1)
                                       .arg(descricao)
                                       .termo(c.rotulo)
                                       .termo(c.pagina));
        if (c.controle->tipo == TipoControle::Grupo && !l->opcao.isEmpty())
            return EntradaInvalida(c.controle->nome,
                                   Mensagem("A linha %1 da planilha de preços (%2) tem quantidade, mas só é gravada com "
                                            "\"%3\" escolhido em \"%4\" na página \"%5\": escolha \"%3\" ou zere a "
                                            "quantidade da linha.")
                                       .arg(i + 1)
                                       .arg(descricao)
                                       .termo(l->opcao)
                                       .termo(c.rotulo)
                                       .termo(c.pagina));
        return EntradaInvalida(c.controle->nome,
                               Mensagem("A linha %1 da planilha de preços (%2) tem quantidade, mas só é gravada com "
                                        "\"%3\" escolhido na página \"%4\": escolha \"%3\" ou zere a quantidade da linha.")
                                   .arg(i + 1)
                                   .arg(descricao)
                                   .termo(c.rotulo)
                                   .termo(c.pagina));
    }
    return std::nullopt;
}

db::RetratoLinhas gravaLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const Familia& f,
                                   const EstadoLinha& e)
{
    const GravacaoManual g = f.gravacao(db, e);
    // The line's price is the sheet's total: a row of it the save would not store is refused.
    if (std::optional<EntradaInvalida> recusa = linhaDaPlanilhaNaoGravada(f, e, g))
        throw std::move(*recusa);
    return grava(db, autor, e, g, [&] { return gravacaoGuardada(db, f, e.cab); });
}

db::RetratoLinhas gravaLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e,
                                   const GravacaoManual& g, const std::optional<GravacaoManual>& carregada)
{
    return grava(db, autor, e, g, [&] { return carregada; });
}

db::RetratoLinhas Familia::grava(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e) const
{
    return gravaLinhaManual(db, autor, *this, e);
}

void excluiLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                       const QString& versao, int linha, const db::RetratoLinhas& lida)
{
    db::Transaction t(db);
    propostas::exigeAlteracao(db, autor, numero, versao);
    const db::RetratoLinhas agora = retrataLinha(db, numero, versao, linha, true);
    if (const std::optional<db::DiferencaRetrato> d = db::diferenca(lida, agora))
        throw LinhaDesatualizada(Mensagem("O item %1 da proposta %2 revisão %3 não foi excluído: %4 depois que o editor abriu o "
                                          "item. Feche o editor e abra o item de novo para ver o que está gravado.")
                                     .arg(linha)
                                     .arg(numero)
                                     .arg(versao)
                                     .parte(db::mudancaDaLinha(d->mudanca, escopo::linhaNomeada(lida, agora, *d, linha))));
    Exclui_Linha_Proposta(db, numero, versao, linha);
    t.commit();
}

} // namespace vortiga::manual
