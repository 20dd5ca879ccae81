# bash completion for zorvik-cal: its options (as its own --help lists them), the values of
# --scale, --color and --step, files for --leap-seconds and --iers, and the words among the inputs.

_zorvik_cal_options()
{
    "$1" --help 2>/dev/null | awk '/^Options:/ { on = 1; next }
        on && /^$/ { exit }
        on { n = split($1, names, ","); for (i = 1; i <= n; i++) if (names[i] ~ /^-/) print names[i] }'
}

_zorvik_cal()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    # --color=always comes as three words: --color, = and always.
    if [[ $cur == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-1]}
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    case $prev in
    --scale)
        mapfile -t COMPREPLY < <(compgen -W 'UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1' -- "$cur")
        return ;;
    --color)
        mapfile -t COMPREPLY < <(compgen -W 'auto always never' -- "$cur")
        return ;;
    --step)
        mapfile -t COMPREPLY < <(compgen -W '1s 30s 1m 5m 15m 1h 1d 1w' -- "$cur")
        return ;;
    --leap-seconds|--iers)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return ;;
    --format|--parse|--near|--longitude)
        COMPREPLY=()
        return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_zorvik_cal_options "$1")" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -W 'today yesterday tomorrow now' -- "$cur")
    fi
}

complete -F _zorvik_cal zorvik-cal
