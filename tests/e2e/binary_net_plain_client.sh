#!/bin/sh
# The two-game lobby and match of binary_net_lobby.sh with the client a game of the plain
# protocol (ZARNU_NET_PLAIN=1): nothing is agreed, and the match plays to its end as before.
ZARNU_E2E_PLAIN=client exec sh "$(dirname "$0")/binary_net_lobby.sh" "$@"
