#pragma once
// Lines entered by hand, one for each editor that has a one-page data sheet (H, E, F, B, D, S),
// saved into the registered demo proposal kept for manual lines as the editors save them: a model
// offered to manual lines and its first size, every scope box ticked, so that the documents print
// their one-page sheets with every scope line and the descriptions the editors store.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "manual/Cabecalho.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "support/Dados.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <vector>

namespace vortiga::teste {

// The editors of the manual lines with a one-page sheet.
inline const QString kEditoresComFolha = QStringLiteral("HEFBDS");

struct LinhaManualDeTeste {
    QChar letra;     // the editor's letter
    int linha = 0;   // LINHA_PROPOSTA
    QString modelo;  // the series
};

// The registered demo proposal (version "0") kept for manual lines.
inline documentos::ChaveProposta propostaDasLinhasManuais(const QSqlDatabase& d)
{
    return {db::scalar(d, QStringLiteral("SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE' AND QUANTIDADE_ITENS = 8 "
                                         "AND NUM_SOLICITACAO_CLIENTE = 'RFQ-2230'"))
                .toString(),
            QStringLiteral("0")};
}

// What a test types into a new line of an editor (by its letter) before it is saved.
using DigitaLinha = std::function<void(QChar letra, manual::EstadoLinha& e)>;

// What a test types into each editor besides what a new line brings: values other than the
// catalogue's (the design diameters, a solids size, the recommended motor, the nozzles, the engine,
// the borehole set's voltage and materials), a temperature with a decimal and an absorbed power
// with one or two, so that each page can be checked to print the line's.
inline void digitaForaDoCatalogo(QChar letra, manual::EstadoLinha& e)
{
    auto poe = [&e](const char* campo, const char* texto) { e.textos[QLatin1String(campo)] = QString::fromUtf8(texto); };
    poe("ePeso_Especifico", "1,05");
    poe("eTemperatura_Operacao", "72,5");
    switch (letra.unicode()) {
    case 'H':
        poe("eRotor_Dia_Proj_Int_Hor", "209");
        poe("eRotor_Dia_Proj_Ext_Hor", "219");
        poe("eMotor_Recomendado", "30");
        poe("ePotencia_Absorvida_Nominal", "20,55");
        break;
    case 'B':
        poe("ePotencia_Absorvida_Nominal", "6,5");
        poe("eSolido_Suspensao", "45");
        poe("eRotor_Dia_Proj_Int", "160");
        poe("eRotor_Dia_Proj_Ext", "172");
        poe("eMotor_Recomendado", "7,5");
        poe("eFlange_Curva_Diam_Subvel", "80");
        poe("eFlange_Curva_Norma_Subvel", "DIN");
        poe("eFlange_Curva_Classe_Subvel", "PN10");
        poe("cbFlange_Curva_Posicao_Subvel", "HORIZONTAL");
        poe("eFlange_Bomba_Diam_Subvel", "100");
        poe("eFlange_Bomba_Norma_Subvel", "ANSI B16.5");
        poe("eFlange_Bomba_Classe_Subvel", "150#");
        poe("cbFlange_Bomba_Posicao_Subvel", "VERTICAL");
        break;
    case 'D':
        poe("eFlange_Bomba_Diam_Subvel", "65");
        poe("eFlange_Bomba_Norma_Subvel", "ANSI B16.1");
        poe("eFlange_Bomba_Classe_Subvel", "125#");
        poe("cbFlange_Bomba_Posicao_Subvel", "VERTICAL");
        break;
    case 'E':
        poe("eMotor_Fabricante", "MWM");
        poe("eMotor_Modelo", "D229-4");
        poe("eRotacao_Nominal", "1800");
        poe("eMotor_Recomendado", "27,5");
        poe("eCombustivel", "DIESEL");
        break;
    case 'S':
        poe("ePotencia_Absorvida_Nominal", "3,25");
        poe("eDiam_Rotor_Projeto", "98");
        poe("eTensao_Operacao_Subsa", "380");
        poe("eMotor_Recomendado", "4");
        poe("eMatl_Corpo_Bomba_Subsa", "AISI 304");
        poe("eMatl_Rotor_Bomba_Subsa", "NORYL");
        poe("eMatl_Eixo_Bomba_Subsa", "AISI 420");
        poe("eMatl_Luva_Mancal_Subsa", "BORRACHA");
        poe("eMatl_Difusor_Subsa", "POLICARBONATO");
        break;
    default:
        break;
    }
}

// An editor and the model of its line: empty for the first model offered to that editor.
struct EditorDaLinha {
    QChar letra;
    QString modelo;
};

// The header of a new line `linha` of the proposal `chave` for an editor, as the header form
// fills it: a tag, one pump, the proposal's unit standard, the editor's model (the first model
// offered to that editor when none is named) and its first size. Throws db::DbError when the
// catalogue offers no model to that editor.
inline manual::CabecalhoLinha cabecalhoDoEditor(const QSqlDatabase& d, const documentos::ChaveProposta& chave,
                                                const EditorDaLinha& editor, int linha)
{
    const QChar letra = editor.letra;
    manual::CabecalhoLinha cab;
    cab.numero = chave.numero;
    cab.versao = chave.versao;
    cab.linha = linha;
    cab.tag = QStringLiteral("P-%1").arg(linha);
    cab.qtdBombas = QStringLiteral("1");
    // The proposal's unit standard, as the header of the editors takes it (SI for none).
    cab.padraoUnitario = db::scalar(d, QStringLiteral("SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                                      "AND VERSAO_PROPOSTA = ?"),
                                    {chave.numero, chave.versao})
                             .toString()
                             .trimmed();
    if (cab.padraoUnitario.isEmpty())
        cab.padraoUnitario = QStringLiteral("SI");
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE "
                                             "SELECAO_SIMPLIFICADA = 'S' ORDER BY MODELO"));
    while (q.next() && cab.modelo.isEmpty())
        if (manual::letraEditor(q.value(0).toString(), q.value(1).toString()) == letra &&
            (editor.modelo.isEmpty() || editor.modelo == q.value(0).toString()))
            cab.modelo = q.value(0).toString();
    q.finish();
    if (cab.modelo.isEmpty() || !manual::familia(letra))
        throw db::DbError(QStringLiteral("no model offered to manual lines for the editor %1").arg(letra));
    cab.tamanho = db::scalar(d, QStringLiteral("SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?"), {cab.modelo}).toString();
    manual::completaLetras(d, cab);
    return cab;
}

// Saves one manual line of each editor of `editores`, in that order, after the last line of the
// proposal `chave`, as the administrator, of its model (the first model offered to that editor
// when none is named), with what `digita` types into it. Every scope box the editor lets the user
// tick is ticked and every radio group left without a choice takes its first item (the
// submersible set's installation "Fixa", with its outlet bend and guide cables), each with its
// reaction. Throws db::DbError (or the editors' refusals).
inline std::vector<LinhaManualDeTeste> gravaLinhasDosEditores(const QSqlDatabase& d, const documentos::ChaveProposta& chave,
                                                             const DigitaLinha& digita,
                                                             const std::vector<EditorDaLinha>& editores)
{
    if (chave.numero.isEmpty())
        throw db::DbError(QStringLiteral("no proposal for the manual lines"));
    std::vector<LinhaManualDeTeste> r;
    int linha = db::scalar(d, QStringLiteral("SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE "
                                             "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                           {chave.numero, chave.versao})
                    .toInt();
    for (const EditorDaLinha& editor : editores) {
        const QChar letra = editor.letra;
        const manual::CabecalhoLinha cab = cabecalhoDoEditor(d, chave, editor, ++linha);
        const manual::Familia* f = manual::familia(letra);
        // Every scope box the editor lets the user tick, and every radio group without a choice,
        // each with its reaction.
        manual::EstadoLinha e = f->nova(d, cab);
        for (const manual::Pagina& p : f->descritor().paginas)
            for (const manual::Controle& c : p.controles) {
                if (c.fixoDesabilitado || e.desabilitados.contains(c.nome))
                    continue;
                if (c.tipo == manual::TipoControle::Caixa && !e.marcado(c.nome)) {
                    e.marca(c.nome, true);
                    f->reage(d, e, c.nome);
                } else if (c.tipo == manual::TipoControle::Grupo && !c.itens.isEmpty() && e.escolha(c.nome) < 0) {
                    e.escolhas[c.nome] = 0;
                    f->reage(d, e, c.nome);
                }
            }
        if (digita)
            digita(letra, e);
        f->grava(d, kAdministrador, e);
        r.push_back({letra, cab.linha, cab.modelo});
    }
    return r;
}

// One line of each editor of kEditoresComFolha, of the model `modelos` names for its editor (the
// first model offered to that editor otherwise).
inline std::vector<LinhaManualDeTeste> gravaLinhasManuais(const QSqlDatabase& d, const documentos::ChaveProposta& chave,
                                                         const DigitaLinha& digita = {},
                                                         const QHash<QChar, QString>& modelos = {})
{
    std::vector<EditorDaLinha> editores;
    for (const QChar letra : kEditoresComFolha)
        editores.push_back({letra, modelos.value(letra)});
    return gravaLinhasDosEditores(d, chave, digita, editores);
}

// The same in the proposal of propostaDasLinhasManuais.
inline std::vector<LinhaManualDeTeste> gravaLinhasManuais(const QSqlDatabase& d, const DigitaLinha& digita = {},
                                                         const QHash<QChar, QString>& modelos = {})
{
    return gravaLinhasManuais(d, propostaDasLinhasManuais(d), digita, modelos);
}

// One price changed on an editor's sheet as a user types it: ten more on the first row in use (or on
// the row described `descricao`, when one is in use). Returns the kind of the scope row the save
// keeps that price in; empty when no row's price changed.
inline QString mudaUmPreco(const QSqlDatabase& d, const manual::Familia& f, manual::EstadoLinha& e,
                           const QString& descricao = {})
{
    int item = -1;
    for (int i = 0; i < e.planilha.n() && item < 0; ++i)
        if (!e.planilha.itens[size_t(i)].quantidade.ehZero() &&
            (descricao.isEmpty() || e.planilha.itens[size_t(i)].descricao == descricao))
            item = i;
    if (item < 0)
        item = 0;
    const std::vector<Reg_Aces> antes = f.gravacao(d, e).escopo;
    e.planilha.itens[size_t(item)].valor = e.planilha.itens[size_t(item)].valor + Decimal(10);
    const std::vector<Reg_Aces> depois = f.gravacao(d, e).escopo;
    for (size_t i = 0; i < antes.size() && i < depois.size(); ++i)
        if (antes[i].VALOR_UNITARIO != depois[i].VALOR_UNITARIO)
            return depois[i].ACESSORIO_PARA_BOMBA;
    return {};
}

} // namespace vortiga::teste
